// The archiver command sets, the stores, the tool prefix, and the words
// every command of the tables is built from and run with.
#include "launch/archiverrun.h"
#include "launch/archivers.h"
#include "launch/stores.h"
#include "launchfixture.h"
#include "platform/system/programpath.h"

namespace launchtest {
namespace {

// Checks two halves of archiver handling: the building of commands as DOS words, and their
// translation into a program and arguments that can run here. setarchivecmds picks a set by its
// letter and keeps it in the shared archivecmds; the word builders read that set, so it has to be
// chosen before they are called. archiverprogramwords then takes such words, looks up the tool,
// turns backslashes into slashes and gives an empty list when nothing can be run. The results also
// depend on the current folder and the PATH, which is why the tests move between folders and
// change the PATH as they go.
struct rowcase {
    unsigned char kind;
    // Held as a function and not as ready words, because the words depend on the chosen set and
    // the current folder at the moment of the call.
    std::function<commandwords()> build;
    const char* expected;
    bool prefixed = true;  // the rename's two steps are given without the prefix
};

// Every command row, as the DOS command line (without the redirection)
// split at its blanks.
const rowcase rowcases[] = {
    {'y', [] { return unpackarchivewords("..\\roms\\pacman.zip"); }, "pkunzip -o ..\\roms\\pacman.zip"},
    {'r', [] { return unpackarchivewords("..\\roms\\pacman.rar"); }, "rar e -o+ ..\\roms\\pacman.rar"},
    {'a', [] { return unpackarchivewords("..\\roms\\pacman.arj"); }, "arj e -y ..\\roms\\pacman.arj"},
    {'y', [] { return unpackarchivewords("..\\samples\\pacman.zip"); }, "pkunzip -o ..\\samples\\pacman.zip"},
    {'y', [] { return unpackarchivewords("D:\\alt roms\\pacman.zip"); }, "pkunzip -o D:\\alt+roms\\pacman.zip"},
    {'y', [] { return unpackmemberswords("hi\\hi.zip", "hi", "pacman.*", true); },
     "pkunzip -o hi\\hi.zip pacman.* hi"},
    {'r', [] { return unpackmemberswords("hi\\hi.rar", "hi", "pacman.*", true); },
     "rar e -o+ hi\\hi.rar pacman.* hi\\"},
    {'a', [] { return unpackmemberswords("hi\\hi.arj", "hi", "pacman.*", true); },
     "arj e -y hi\\hi.arj hi pacman.*"},
    {'y', [] { return unpackmemberswords("cfg\\cfg.zip", "cfg", "pacman.*", true); },
     "pkunzip -o cfg\\cfg.zip pacman.* cfg"},
    {'a', [] { return unpackmemberswords("cfg\\cfg.arj", "cfg", "pacman.*", true); },
     "arj e -y cfg\\cfg.arj cfg pacman.*"},
    {'y', [] { return unpackmemberswords("pcx\\pcx.zip", "pcx", "pacman.*", true); },
     "pkunzip -o pcx\\pcx.zip pacman.* pcx"},
    {'y', [] { return movewords("cfg\\cfg.zip", "cfg\\pacman.cfg", true); },
     "pkzip -m -ex cfg\\cfg.zip cfg\\pacman.cfg"},
    {'r', [] { return movewords("cfg\\cfg.rar", "cfg\\pacman.cfg", true); },
     "rar m -o+ -m5 -std -ep cfg\\cfg.rar cfg\\pacman.cfg"},
    {'a', [] { return movewords("hi\\hi.arj", "hi\\pacman.hi", true); }, "arj m -jm -y -e hi\\hi.arj hi\\pacman.hi"},
    {'y', [] { return movewords("hi\\hi.zip", "hi\\pacman.hi", true); }, "pkzip -m -ex hi\\hi.zip hi\\pacman.hi"},
    {'y', [] { return deletewords("hi.zip", {"pacman.hi"}, true); }, "pkzip -d hi.zip pacman.hi"},
    {'r', [] { return deletewords("hi.rar", {"pacman.hi"}, true); }, "rar d -std hi.rar pacman.hi"},
    {'y', [] { return deletewords("cfg.zip", {"pacman.dsw", "pacman.key", "pacman.cfg"}, true); },
     "pkzip -d cfg.zip pacman.dsw pacman.key pacman.cfg"},
    {'a', [] { return deletewords("cfg.arj", {"pacman.dsw", "pacman.key", "pacman.cfg"}, true); },
     "arj d -y cfg.arj pacman.dsw pacman.key pacman.cfg"},
    {'y', [] { return deletewords("hi\\hi.zip", {"pacman.*"}, false); }, "pkzip -d hi\\hi.zip pacman.*", false},
    {'y', [] { return movewords("hi\\hi.zip", "hi\\puckman.*", false); }, "pkzip -m -ex hi\\hi.zip hi\\puckman.*", false},
};

// '+' in an expected text stands for a blank inside one word.
std::vector<std::string> expectedwords(const char* text, const std::string& prefix) {
    // The text is split before any plus is replaced, so D:\alt+roms\pacman.zip stays one word and
    // only then gets its blank.
    std::vector<std::string> words = split(text);
    // A word holding -o+ keeps its plus, since there it belongs to the rar switch.
    for (std::string& w : words)
        for (char& c : w)
            if (c == '+' && w.find("-o+") == std::string::npos) c = ' ';
    // Only the tool's word takes the prefix; the text must therefore hold at least one word.
    words[0] = prefix + words[0];
    return words;
}

class commandrow : public launchtest, public ::testing::WithParamInterface<rowcase> {};

TEST_P(commandrow, IsTheCommandLineSplitAtItsBlanks) {
    // Selecting the set comes first: build() would otherwise give the commands of whichever kind
    // was set before.
    setarchivecmds(GetParam().kind);
    EXPECT_EQ(GetParam().build(), expectedwords(GetParam().expected, ""));
}

// The tool lies in the parent of the current folder (the main folder,
// seen from a working folder), under its DOS name or its name here.
TEST_P(commandrow, BeginsWithTheToolPrefixWhenTheToolLiesAbove) {
    setarchivecmds(GetParam().kind);
    // The four files differ on purpose in extension and letter case, so the prefix has to be found
    // for each form. They can be empty because the commands are only built here, not run.
    put("pkzip.exe", "");
    put("pkunzip", "");
    put("rar.exe", "");
    put("ARJ.EXE", "");
    fs::create_directory("pacman");
    fs::current_path("pacman");
    // The words are built while the working folder is current, as the prefix is decided at that
    // moment. Going back before the comparison leaves the main folder current even when the
    // comparison fails.
    commandwords words = GetParam().build();
    fs::current_path("..");
    EXPECT_EQ(words, expectedwords(GetParam().expected, GetParam().prefixed ? "..\\" : ""));
}

// Test names may hold only letters, digits and underscores and must differ, so the row's index is
// used and not its command line.
INSTANTIATE_TEST_SUITE_P(rows, commandrow, ::testing::ValuesIn(rowcases),
                         [](const auto& info) { return "row" + std::to_string(info.index); });

TEST_F(launchtest, SetArchiveCmdsFillsTheSetAndKeepsItForOtherCodes) {
    setarchivecmds('r');
    // Neither of these letters has a set of its own, so the rar values chosen just before must
    // survive both calls.
    setarchivecmds('n');
    setarchivecmds('x');
    EXPECT_EQ(archivecmds.packtool, "rar.exe");
    EXPECT_EQ(archivecmds.movecmd, "rar m -o+ -m5 -std -ep ");
    // The extension is stored with a trailing blank, as the commands are, while archiveextension()
    // gives it without one.
    EXPECT_EQ(archivecmds.archiveext, ".rar ");
    EXPECT_EQ(archiveextension(), ".rar");
    setarchivecmds('a');
    EXPECT_EQ(archivecmds.extractcmd, "arj e -y ");
    EXPECT_EQ(archivecmds.deletecmd, "arj d -y ");
    // This kind divides its work between two programs: pkunzip unpacks, and pkzip moves and
    // deletes.
    setarchivecmds('y');
    EXPECT_EQ(archivecmds.unpacktool, "pkunzip.exe");
    EXPECT_EQ(archivecmds.movecmd, "pkzip -m -ex ");
}

TEST_F(launchtest, StoreKindTestsTheZipNamesFirstAndBothNamesUnderEitherPrefix) {
    // The folder holds a rar under the first name and a zip under the second. The zip wins
    // although its name is not the folder's own, so the kind is tried before the name.
    put("hi/hi.rar", "");
    put("hi/cfg.zip", "");
    put("cfg/cfg.arj", "");
    EXPECT_EQ(storekind("hi\\"), 'y');
    EXPECT_EQ(storekind("cfg\\"), 'a');
    // No store under the prefix, here not even a folder, gives 'n'.
    EXPECT_EQ(storekind("settings\\"), 'n');
    fs::remove("hi/cfg.zip");
    EXPECT_EQ(storekind("hi\\"), 'r');
}

TEST_F(launchtest, ToolPrefixLooksInTheParentOnly) {
    fs::create_directory("pacman");
    put("pkunzip.exe", "");
    fs::current_path("pacman");
    EXPECT_EQ(toolprefix("pkunzip.exe"), "..\\");
    EXPECT_EQ(toolprefix("arj.exe"), "");
    fs::current_path("..");
    // The tool has not moved, but now it lies in the current folder and not in the parent, so
    // there is no prefix.
    EXPECT_EQ(toolprefix("pkunzip.exe"), "");
}

TEST_F(launchtest, FileExistsIgnoresTheExtensionsTrailingBlank) {
    put("roms/pacman.zip", "");
    // The blank comes along when a path is joined with archivecmds.archiveext; it must not count
    // as part of the file name.
    EXPECT_TRUE(fileexists("roms\\pacman.zip "));
    EXPECT_TRUE(fileexists("ROMS\\PACMAN.ZIP"));
    EXPECT_FALSE(fileexists("roms\\puckman.zip"));
    EXPECT_FALSE(fileexists(""));
}

TEST_F(launchtest, DeleteFilesSkipsReadOnlyFilesAndFolders) {
    put("a.hi", "");
    put("b.hi", "");
    put("c.cfg", "");
    put("locked.hi", "");
    fs::create_directory("dir.hi");
    fs::permissions("locked.hi", fs::perms::owner_read);
    // Two files are deleted and two entries are passed over, yet the result is 0, just as for a
    // mask that matches nothing. The result is therefore no count of deleted files.
    EXPECT_EQ(deletefiles("*.hi"), 0);
    EXPECT_EQ(tree(), (std::vector<std::string>{"c.cfg", "dir.hi", "locked.hi"}));
    EXPECT_EQ(deletefiles("none.*"), 0);
}

TEST_F(launchtest, PlainNamesAreSingleFileNames) {
    // Shell characters and blanks do not rule a name out. An empty text, the two dot folders, a
    // separator, a colon or a leading dash does, the last because a program could read it as a
    // switch.
    for (const char* good : {"pacman", "a;>pwn", "$(id)", "pac man", ".x"}) EXPECT_TRUE(plainname(good)) << good;
    for (const char* bad : {"", ".", "..", "a/b", "a\\b", "c:", "-rf"}) EXPECT_FALSE(plainname(bad)) << bad;
}

TEST_F(launchtest, ListSubdirsHasEverySubfolderButHiddenAndReadOnlyOnes) {
    for (int k = 0; k < 14; ++k) fs::create_directory("a_rather_long_folder_name_" + std::to_string(k));
    fs::create_directory(".hidden");
    fs::create_directory("locked");
    // Without the write permission the folder counts as read-only, though it can still be read and
    // entered.
    fs::permissions("locked", fs::perms::owner_read | fs::perms::owner_exec);
    put("file", "");
    std::vector<std::string> names = listsubdirs();
    // Fourteen folders are expected from seventeen entries: the hidden folder, the locked one and
    // the plain file drop out, and none of the long names is lost.
    EXPECT_EQ(names.size(), 14u);
    EXPECT_FALSE(has(names, ".hidden"));
    EXPECT_FALSE(has(names, "locked"));
}

// The words run here for the DOS words, found without pkzip or pkunzip.
TEST_F(launchtest, InfoZipStandsInForPkzipWithTheSameMeaning) {
    systempath();
    std::string unzip = platform::findprogram("unzip"), zip = platform::findprogram("zip");
    ASSERT_FALSE(unzip.empty());
    ASSERT_FALSE(zip.empty());
    // The disk has capitals where the command has small letters; the translated path must carry
    // the spelling on the disk, or the program would not find the file.
    put("ROMS/PACMAN.ZIP", "");
    put("hi/puckman.hi", "");
    put("hi/PUCKMAN.DSW", "");
    // Begins like the others but does not match puckman.*, so it must stay out of the move.
    put("hi/puckmanx.hi", "");
    fs::create_directory("pacman");
    fs::current_path("pacman");
    EXPECT_EQ(archiverprogramwords(split("pkunzip -o ..\\roms\\pacman.zip")),
              (commandwords{unzip, "-o", "-j", "-C", "-L", "../ROMS/PACMAN.ZIP"}));
    fs::current_path("..");
    // The member mask is passed on unexpanded for unzip to match inside the archive, and the last
    // word becomes the folder after -d. No hi.zip exists here, so its path keeps its spelling and
    // only the separator changes.
    EXPECT_EQ(archiverprogramwords(split("pkunzip -o hi\\hi.zip pacman.* hi")),
              (commandwords{unzip, "-o", "-j", "-C", "-L", "hi/hi.zip", "pacman.*", "-d", "hi/"}));
    commandwords moved = archiverprogramwords(split("pkzip -m -ex hi\\hi.zip hi\\puckman.*"));
    // Seven words are the program, three switches, the archive and two files. The check must stop
    // the test on failure, since the sort below starts at the sixth word.
    ASSERT_EQ(moved.size(), 7u);
    // The order in which a folder lists its files is not fixed, so the file names are sorted;
    // capitals come before small letters.
    std::sort(moved.begin() + 5, moved.end());
    EXPECT_EQ(moved, (commandwords{zip, "-m", "-j", "-9", "hi/hi.zip", "hi/PUCKMAN.DSW", "hi/puckman.hi"}));
    // A mask without a matching file leaves nothing to pack, and the empty list says that no
    // program is to be started.
    EXPECT_EQ(archiverprogramwords(split("pkzip -m -ex hi\\hi.zip hi\\galaga.*")), commandwords{});
    // The names to delete are entries of the archive and not files on the disk, so they are passed
    // on as they stand.
    EXPECT_EQ(archiverprogramwords(split("pkzip -d cfg.zip pacman.dsw pacman.key pacman.cfg")),
              (commandwords{zip, "-d", "cfg.zip", "pacman.dsw", "pacman.key", "pacman.cfg"}));
}

TEST_F(launchtest, AnArchivePathThatReadsAsASwitchIsMadeRelative) {
    systempath();
    // Turning the separator alone would give -x/pacman.zip, which unzip would take for switches;
    // the leading ./ makes it a path.
    EXPECT_EQ(archiverprogramwords({"pkunzip", "-o", "-x\\pacman.zip"}),
              (commandwords{platform::findprogram("unzip"), "-o", "-j", "-C", "-L", "./-x/pacman.zip"}));
}

TEST_F(launchtest, ArjAndRarNameTheDestinationFolderWithATrailingSeparator) {
    systempath();
    makerecorder("bin/rar", "rar.log");
    prependpath("bin");
    std::string arj = platform::findprogram("arj");
    ASSERT_FALSE(arj.empty());
    // The builder writes arj's folder without a separator and rar's with a backslash. Both end in
    // a slash here, while each program keeps its own order of folder and mask.
    EXPECT_EQ(archiverprogramwords(split("arj e -y hi\\hi.arj hi pacman.*")),
              (commandwords{arj, "e", "-y", "hi/hi.arj", "hi/", "pacman.*"}));
    EXPECT_EQ(archiverprogramwords(split("rar e -o+ hi\\hi.rar pacman.* hi\\")),
              (commandwords{fs::absolute("bin/rar").string(), "e", "-o+", "hi/hi.rar", "pacman.*", "hi/"}));
}

TEST_F(launchtest, UnrarExtractsWhereOnlyItIsInstalled) {
    makerecorder("bin/unrar", "unrar.log");
    ::setenv("PATH", fs::absolute("bin").c_str(), 1);
    std::string unrar = fs::absolute("bin/unrar").string();
    // The rar words are kept, and only the program changes to unrar, which understands the same
    // extract command.
    EXPECT_EQ(archiverprogramwords(split("rar e -o+ ..\\roms\\pacman.rar")),
              (commandwords{unrar, "e", "-o+", "../roms/pacman.rar"}));
    // unrar cannot pack, so a move has no program and gives the empty list.
    EXPECT_EQ(archiverprogramwords(split("rar m -o+ -m5 -std -ep cfg\\cfg.rar cfg\\pacman.cfg")), commandwords{});
}

// A tool is found in the main folder (any letter case, with or without
// ".exe"), then on the PATH; never in the current folder below it.
TEST_F(launchtest, ToolsAreLookedUpInTheMainFolderThenOnThePath) {
    ::setenv("PATH", fs::absolute("bin").c_str(), 1);
    // The main folder is handed over as a path, because the current folder changes before the
    // lookup.
    std::string main = fs::current_path().string();
    makerecorder("ARJ.EXE", "arj.log");
    makerecorder("bin/arj", "arj.log");
    // Lies in the working folder to show that a tool there is passed over: the pkunzip command
    // below finds nothing.
    makerecorder("pacman/pkunzip", "trap.log");
    fs::current_path("pacman");
    EXPECT_EQ(archiverprogramwords(split("arj e -y ..\\roms\\pacman.arj"), main)[0], main + "/ARJ.EXE");
    EXPECT_EQ(archiverprogramwords(split("pkunzip -o ..\\roms\\pacman.zip"), main), commandwords{});
    fs::current_path("..");
    fs::remove("ARJ.EXE");
    EXPECT_EQ(archiverprogramwords(split("arj e -y ..\\roms\\pacman.arj"))[0], fs::absolute("bin/arj").string());
}

TEST_F(launchtest, APrefixedCommandRunsTheToolAboveAndFallsBackWhenItCannotRun) {
    systempath();
    makerecorder("PKUNZIP.EXE", "pk.log");
    std::string main = fs::current_path().string();
    fs::create_directory("pacman");
    fs::current_path("pacman");
    // A real pkunzip gets its own switches unchanged; the additional ones for unzip appear only
    // when that program takes its place.
    EXPECT_EQ(archiverprogramwords(split("..\\pkunzip -o ..\\roms\\pacman.zip"), main),
              (commandwords{main + "/PKUNZIP.EXE", "-o", "../roms/pacman.zip"}));
    // The file is still there but can no longer be executed, so the lookup goes on to unzip
    // despite the prefix.
    fs::permissions(main + "/PKUNZIP.EXE", fs::perms::owner_read);
    EXPECT_EQ(archiverprogramwords(split("..\\pkunzip -o ..\\roms\\pacman.zip"), main)[0], platform::findprogram("unzip"));
    fs::current_path("..");
}

TEST_F(launchtest, FindEmulatorTakesTheMainFolderFirstThenThePath) {
    ::setenv("PATH", fs::absolute("bin").c_str(), 1);
    makerecorder("bin/mame", "x");
    makerecorder("bin/MAME", "x");
    makerecorder("bin/Other", "x");
    // Both spellings are on the PATH and the small letters win. Other is found by its exact name,
    // but other is not, so the PATH is not searched in any letter case.
    EXPECT_EQ(findemulator("MAME"), fs::absolute("bin/mame").string());
    EXPECT_EQ(findemulator("Other"), fs::absolute("bin/Other").string());
    EXPECT_EQ(findemulator("other"), "");
    makerecorder("Mame.Exe", "x");
    EXPECT_EQ(findemulator("MAME"), fs::current_path().string() + "/Mame.Exe");
    // A matching file in the main folder that is no program does not hide the one on the PATH.
    put("other.exe", "not a program");
    EXPECT_EQ(findemulator("Other"), fs::absolute("bin/Other").string());
    // A name with a path in it is refused even though it leads to a program that exists.
    EXPECT_EQ(findemulator("../bin/mame"), "");
    EXPECT_EQ(findemulator(""), "");
}

}  // namespace
}  // namespace launchtest

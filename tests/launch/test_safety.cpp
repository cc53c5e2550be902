// Names from the database never change what runs or where files go; the
// RAR commands as a recording stand-in receives them.
#include "launch/stores.h"
#include "launchfixture.h"

namespace launchtest {
namespace {

// Works like the fixture of the run tests, with a snapshot helper added: a test takes the tree
// before a run and compares it afterwards, so a file created or removed by an odd name shows up.
class safetytest : public launchtest {
protected:
    void SetUp() override {
        launchtest::SetUp();
        systempath();
        makeemulator();
    }
    // Every entry below the main folder except the emulator's records, the
    // files it writes itself and the record of the plays.
    std::vector<std::string> untouched() {
        std::vector<std::string> result;
        // rfind with position 0 can match only at the start, so these are prefix tests; "hi" and
        // "cfg" leave out the folders together with their contents.
        for (const std::string& e : tree())
            if (e.rfind("emu.", 0) != 0 && e.rfind("hi", 0) != 0 && e.rfind("cfg", 0) != 0 && e != "kiralo.own")
                result.push_back(e);
        return result;
    }
};

// Shell characters in a name are only characters of one word.
TEST_F(safetytest, ShellCharactersInANameChangeNothing) {
    // If a shell read them, the first name would create a file pwn and the second would be
    // replaced by the output of id.
    for (const char* name : {"a;>pwn", "$(id)"}) {
        int game = putgame(name, 'y');
        // The archive is made under a plain name and then moved, so the fixture's own archiver
        // call does not meet the odd name.
        makearchive("_rom.zip", {{"game.rom", "r"}});
        fs::create_directories("roms");
        fs::rename("_rom.zip", std::string("roms/") + name + ".zip");
        // As shell text this would run touch. As words it is three arguments, ";", "touch" and
        // "pwned", and the last of them is checked below.
        setfield(gamedb.records[game].extra, "; touch pwned");
        optionsof(game)[19] = 'y';
        // The snapshot comes after the archive is in place, so later differences are the run's
        // own.
        std::vector<std::string> before = untouched();
        rungame(game);
        EXPECT_EQ(lines("emu.args")[0], name);
        EXPECT_EQ(lines("emu.args").back(), "pwned");
        EXPECT_TRUE(has(lines("emu.tree"), std::string("./") + name + "/game.rom"));
        EXPECT_EQ(untouched(), before) << name;
        EXPECT_FALSE(fs::exists("pwn"));
        EXPECT_FALSE(fs::exists("pwned"));
        EXPECT_TRUE(fs::exists(std::string("hi/") + name + ".hi"));
        // The newline before and the blank after tie the match to the whole first word of a line
        // in the record of plays.
        EXPECT_NE(readbytes("kiralo.own").find(std::string("\n") + name + " "), std::string::npos) << name;
    }
}

// One field at a time holds the refused name, and row10 is the full message, which must say
// whether the name, the base name or the EXE name was at fault.
struct badname {
    const char* name;
    const char* base;
    const char* exe;
    const char* row10;
};

class refusedrun : public safetytest, public ::testing::WithParamInterface<badname> {};

TEST_P(refusedrun, IsRefusedWithNothingTouched) {
    int game = putgame(GetParam().name, 'y', GetParam().base, "!none", GetParam().exe);
    put("roms/pacman.zip", "zip");
    // The folder really exists, so a base name of ../inner would lead a clean-up to something it
    // could delete.
    put("inner/file", "keep");
    std::vector<std::string> before = tree();
    answerwaits();
    rungame(game);
    ASSERT_EQ(waits.size(), 1u);
    // The message shows the title, because the name itself may be empty or odd.
    EXPECT_EQ(waitrow(0, 8), "Game 'Pac-Man' cannot be run!");
    EXPECT_EQ(waitrow(0, 10), GetParam().row10);
    EXPECT_EQ(tree(), before);
    // The refusal comes before the screen is suspended and before the current folder changes.
    EXPECT_EQ(screen.suspends, 0);
    EXPECT_EQ(fs::current_path(), folder.path());
}

// The cases cover the two dot names, a path, wild cards, a leading @, brackets and an empty name.
// Tests are named by index, case0 to case9, since these names hold characters that a test name may
// not.
INSTANTIATE_TEST_SUITE_P(
    names, refusedrun,
    ::testing::Values(badname{"..", "!none", "MAME", "Its name '..' is not a plain file name...."},
                      badname{".", "!none", "MAME", "Its name '.' is not a plain file name...."},
                      badname{"pacman", "..", "MAME", "Its base name '..' is not a plain file name...."},
                      badname{"pacman", "../inner", "MAME", "Its base name '../inner' is not a plain file name...."},
                      badname{"pacman", "!none", "m*me", "Its EXE name 'm*me' is not a plain file name...."},
                      badname{"", "!none", "MAME", "Its name '' is not a plain file name...."},
                      badname{"pac*", "!none", "MAME", "Its name 'pac*' is not a plain file name...."},
                      badname{"pacman", "pac?an", "MAME", "Its base name 'pac?an' is not a plain file name...."},
                      badname{"@pacman", "!none", "MAME", "Its name '@pacman' is not a plain file name...."},
                      badname{"pac[ab]", "!none", "MAME", "Its name 'pac[ab]' is not a plain file name...."}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(safetytest, ABlankInTheAlternativeRomFolderIsPartOfTheName) {
    int game = putgame("pacman", 'y');
    makearchive("my roms/pacman.zip", {{"pacman.rom", "r"}});
    // If the path were split at its blank, the first part would name this file.
    put("my", "not a folder");
    // The relative path is read from the working folder pacman, so ../ leads back to the main
    // folder.
    setfield(gamedb.feoptions.altromdir, "../my roms");
    rungame(game);
    EXPECT_TRUE(has(lines("emu.tree"), "./pacman/pacman.rom"));
    EXPECT_EQ(readbytes("my"), "not a folder");
    EXPECT_FALSE(fs::exists("pacman"));
}

// Stands in for rar with a script that logs its words and imitates just enough of the listing and
// moving for the stores code to go on. It keeps no state, so an entry that was deleted is still
// listed by the next lb.
class rartest : public launchtest {
protected:
    // The log's path is absolute because rar is started from several folders. For m, shift 6 drops
    // the command, four switches and the archive, which leaves the files to delete.
    void SetUp() override {
        launchtest::SetUp();
        systempath();
        makeemulator();
        // Records its arguments, lists the stores as holding pacman's
        // entries, one in upper case, and moves files as rar m does.
        makeprogram("bin/rar", "#!/bin/sh\necho \"$*\" >> '" + fs::absolute("rar.log").string() +
                                   "'\nif [ \"$1\" = lb ]; then case \"$2\" in *hi.rar) echo PACMAN.HI;;"
                                   " *cfg.rar) echo pacman.cfg; echo pacman.key;; esac; fi\n"
                                   "if [ \"$1\" = m ]; then shift 6; rm -f \"$@\"; fi\n");
        // bin goes in front after systempath has run, so this rar is found before an installed
        // one.
        prependpath("bin");
    }
};

TEST_F(rartest, ARunGivesRarEveryCommandAsWords) {
    int game = putgame("pacman", 'r');
    // Empty files are enough: the archives need only exist, and the script supplies the listing.
    put("roms/pacman.rar", "");
    put("hi/hi.rar", "");
    put("cfg/cfg.rar", "");
    rungame(game);
    // The ROMs are unpacked from within the working folder, hence ../roms, and the stores from the
    // main folder. Entries are named as lb spells them. Before packing, PACMAN.HI is deleted
    // because m would add pacman.hi beside it; pacman.cfg matches exactly and is simply replaced.
    EXPECT_EQ(lines("rar.log"), (std::vector<std::string>{
                                    "e -o+ ../roms/pacman.rar",
                                    "lb hi/hi.rar",
                                    "e -o+ hi/hi.rar PACMAN.HI hi/",
                                    "lb cfg/cfg.rar",
                                    "e -o+ cfg/cfg.rar pacman.cfg cfg/",
                                    "e -o+ cfg/cfg.rar pacman.key cfg/",
                                    "lb cfg/cfg.rar",
                                    "m -o+ -m5 -std -ep cfg/cfg.rar cfg/pacman.cfg",
                                    "lb hi/hi.rar",
                                    "d -std hi/hi.rar PACMAN.HI",
                                    "m -o+ -m5 -std -ep hi/hi.rar hi/pacman.hi",
                                }));
    EXPECT_FALSE(fs::exists("pacman"));
}

TEST_F(rartest, ClearingAndRenamingGiveRarTheirCommands) {
    int game = putgame("pacman", 'r');
    put("hi/hi.rar", "");
    put("cfg/cfg.rar", "");
    screen.type("yy");
    clearsettings(game);
    unpacksettings("hi", "pacman");
    // The script extracts nothing, so the renamed file that repacking is to move is put here by
    // hand.
    put("hi/puckman.hi", "scores");
    repacksettings("hi", "pacman", "puckman");
    // Clearing runs inside the store folder, so the archive has no hi/ before it, and one d takes
    // both configuration entries. Repacking lists the store twice: first to delete the old name's
    // entry, then to look for one under the new name, which is not there.
    EXPECT_EQ(lines("rar.log"), (std::vector<std::string>{
                                    "lb hi.rar",
                                    "d -std hi.rar PACMAN.HI",
                                    "lb cfg.rar",
                                    "d -std cfg.rar pacman.cfg pacman.key",
                                    "lb hi/hi.rar",
                                    "e -o+ hi/hi.rar PACMAN.HI hi/",
                                    "lb hi/hi.rar",
                                    "d -std hi/hi.rar PACMAN.HI",
                                    "lb hi/hi.rar",
                                    "m -o+ -m5 -std -ep hi/hi.rar hi/puckman.hi",
                                }));
}

// The recorder lies in the main folder, one level above the working folder. The logged ../roms
// path shows that it was started from the working folder.
TEST_F(rartest, ATrueArchiverAboveTheWorkingFolderRunsFromThere) {
    int game = putgame("pacman", 'y');
    makerecorder("PKUNZIP.EXE", "pk.log");
    put("roms/pacman.zip", "");
    rungame(game);
    EXPECT_EQ(lines("pk.log"), (std::vector<std::string>{"-o ../roms/pacman.zip"}));
}

}  // namespace
}  // namespace launchtest

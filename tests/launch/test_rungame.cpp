// Whole runs of a game in a main folder of its own, with the real zip,
// unzip and arj and a stand-in emulator.
#include "launchfixture.h"

namespace launchtest {
namespace {

class rungametest : public launchtest {
protected:
    void SetUp() override {
        launchtest::SetUp();
        systempath();
        makeemulator();
    }
    // The emulator's arguments after its name, for game index.
    std::vector<std::string> argsof(int game) {
        // The first word is the program itself, which emu.args does not record, so it is skipped.
        // Comparing with this list shows that rungame passes on the words of buildcmdline
        // unchanged; it does not check the words themselves.
        emulatorwords words = buildcmdline(game);
        return std::vector<std::string>(words.begin() + 1, words.end());
    }
};

TEST_F(rungametest, CompressNoneStartsOnlyTheEmulatorInTheMainFolder) {
    int game = putgame("pacman");
    put("roms/pacman.zip", "zip");
    std::vector<std::string> before = tree();
    rungame(game);
    EXPECT_EQ(lines("emu.args"), argsof(game));
    EXPECT_FALSE(fs::exists("pacman"));
    // The listing was taken while the emulator ran and is compared whole, so a working folder or a
    // stray work file made before the start would fail here.
    EXPECT_EQ(lines("emu.tree"), (std::vector<std::string>{"./mame", "./roms", "./roms/pacman.zip"}));
    EXPECT_EQ(readbytes("hi/pacman.hi"), "scores of pacman\n");
    // The screen is given up once for the emulator and must be back in full-screen mode when
    // rungame returns.
    EXPECT_EQ(screen.suspends, 1);
    EXPECT_TRUE(screen.fullscreen);
    EXPECT_FALSE(fs::exists("kiralo.unz"));
}

// The database keeps its letters in the PC's code page; the emulator gets
// them as the system writes them, in UTF-8.
TEST_F(rungametest, TheEmulatorGetsTheExtraParametersInUtf8) {
    int game = putgame("pacman");
    put("roms/pacman.zip", "zip");
    // By the expected words below, byte 82 must arrive as C3 A9, E1 as C3 9F and 81 as C3 BC. One
    // byte becomes two, so the conversion changes the length of a word.
    setfield(gamedb.records[game].extra, "-name Caf\x82 -\xE1\x81");
    // The extra field and option 19 go together: the test sets both so that the parameters reach
    // the command line.
    gamedb.options[game][19] = 'y';
    rungame(game);
    std::vector<std::string> args = lines("emu.args");
    // This must be an ASSERT, because with fewer than three arguments end() - 3 would point before
    // the beginning of the vector.
    ASSERT_GE(args.size(), 3u);
    // The extra text is split at its blank, so it gives three words in all with the second
    // parameter, and they come last on the command line.
    EXPECT_EQ(std::vector<std::string>(args.end() - 3, args.end()),
              (std::vector<std::string>{"-name", "Caf\xC3\xA9", "-\xC3\x9F\xC3\xBC"}));
}

TEST_F(rungametest, AnUnavailableGameIsNotRun) {
    int game = putgame("pacman");
    // The availability mark alone stops the run. It has to do so before the screen is suspended,
    // which is why the count below is 0.
    optionsof(game)[availslot] = 'n';
    rungame(game);
    EXPECT_FALSE(fs::exists("emu.args"));
    EXPECT_EQ(screen.suspends, 0);
}

// The clone's own archive in roms, its base's in the alternative folder
// (with a blank in its name); the working folder is named after the base.
TEST_F(rungametest, PkzipCloneUnpacksBothArchivesFromTheirOwnFolders) {
    int game = putgame("mspacman", 'y', "pacman");
    makearchive("roms/mspacman.zip", {{"mspac.rom", "clone"}});
    // Both archives hold an mspac.rom, so whichever is unpacked second meets a file of that name
    // in the folder and must get past it without a question.
    makearchive("alt roms/pacman.zip", {{"pacman.rom", "base"}, {"mspac.rom", "base copy"}});
    // An absolute path names the same folder from the main folder and from the working folder,
    // where the unpacking takes place.
    setfield(gamedb.feoptions.altromdir, fs::absolute("alt roms").string());
    rungame(game);
    std::vector<std::string> seen = lines("emu.tree");
    EXPECT_TRUE(has(seen, "./pacman/pacman.rom"));
    EXPECT_TRUE(has(seen, "./pacman/mspac.rom"));
    // The folder takes the base's name, but the emulator is still asked for the clone.
    EXPECT_EQ(lines("emu.args")[0], "mspacman");
    EXPECT_FALSE(fs::exists("pacman"));
    EXPECT_TRUE(fs::exists("alt roms/pacman.zip"));
    EXPECT_TRUE(fs::exists("roms/mspacman.zip"));
}

TEST_F(rungametest, AMissingOwnArchiveOfACloneUnpacksOnlyTheBase) {
    // The clone's own archive may be absent, since its files can be in the base's. No answers are
    // scripted here, so a report that waits for a key would fail the test.
    int game = putgame("mspacman", 'y', "pacman");
    makearchive("roms/pacman.zip", {{"pacman.rom", "base"}});
    rungame(game);
    std::vector<std::string> seen = lines("emu.tree");
    EXPECT_TRUE(has(seen, "./pacman/pacman.rom"));
    EXPECT_FALSE(fs::exists("pacman"));
}

TEST_F(rungametest, SamplesComeFromSamplesUnlessTheSoundCardIsSilence) {
    int game = putgame("pacman", 'y', "!none", "pacsnd");
    makearchive("roms/pacman.zip", {{"pacman.rom", "r"}});
    makearchive("samples/pacsnd.zip", {{"chomp.wav", "s"}});
    setfield(gamedb.feoptions.altromdir, fs::absolute("roms").string());
    // Option 2 holds the sound card: with '1' the sample archive is unpacked beside the ROMs, with
    // '0' it is left alone.
    optionsof(game)[2] = '1';
    rungame(game);
    EXPECT_TRUE(has(lines("emu.tree"), "./pacman/chomp.wav"));
    optionsof(game)[2] = '0';
    // No missing.zip exists. If the silent run looked for samples at all, it would report the
    // archive and wait for a key, so this shows that the search itself is skipped.
    setfield(gamedb.records[game].sample, "missing");
    rungame(game);  // no screen: a key wait would run out of keys
    EXPECT_FALSE(has(lines("emu.tree"), "./pacman/chomp.wav"));
    EXPECT_TRUE(has(lines("emu.tree"), "./pacman/pacman.rom"));
}

TEST_F(rungametest, AMissingSampleArchiveIsReportedAndTheGameRuns) {
    int game = putgame("pacman", 'y', "!none", "pacsnd");
    optionsof(game)[2] = '1';
    makearchive("roms/pacman.zip", {{"pacman.rom", "r"}});
    // answerwaits lets unscripted key waits pass and keeps the screen of each in waits, so that
    // waitrow can read a message after the run.
    answerwaits();
    rungame(game);
    ASSERT_EQ(waits.size(), 1u);
    EXPECT_EQ(waitrow(0, 8), "Sample files do not exist!");
    EXPECT_EQ(waitrow(0, 10), "Failed to find pacsnd.zip in the SAMPLES directory....");
    EXPECT_EQ(waitrow(0, 12), "MAME will run without sampled sound!");
    // Missing samples cost only the sound. Missing ROMs, in a later test, keep the emulator from
    // starting.
    EXPECT_TRUE(has(lines("emu.tree"), "./pacman/pacman.rom"));
}

TEST_F(rungametest, ArjRomsAreUnpackedIntoTheWorkingFolder) {
    int game = putgame("pacman", 'a');
    makearchive("roms/pacman.arj", {{"pacman.rom", "arj rom"}});
    rungame(game);
    EXPECT_TRUE(has(lines("emu.tree"), "./pacman/pacman.rom"));
    EXPECT_FALSE(fs::exists("pacman"));
}

// The extension includes its dot, so "hi/hi" + ext gives hi/hi.zip. The unnamed namespace keeps
// this type apart from the class of the same name in test_storecase.cpp.
struct storecase {
    const char* ext;
};

class storerun : public rungametest, public ::testing::WithParamInterface<storecase> {};

// The store archives hold the game's files before the run and take the
// emulator's new ones after it; other games' entries stay.
TEST_P(storerun, StoresAreUnpackedBeforeAndPackedAfter) {
    std::string ext = GetParam().ext;
    int game = putgame("pacman");
    makearchive("hi/hi" + ext, {{"pacman.hi", "old scores"}, {"galaga.hi", "galaga"}});
    makearchive("cfg/cfg" + ext, {{"pacman.cfg", "old config"}});
    rungame(game);
    // The old scores must be unpacked before the start, because the emulator copies what it finds
    // to emu.oldhi and then writes its own file.
    EXPECT_EQ(readbytes("emu.oldhi"), "old scores");
    EXPECT_TRUE(has(lines("emu.tree"), "./cfg/pacman.cfg"));
    EXPECT_FALSE(has(lines("emu.tree"), "./hi/galaga.hi"));
    // pacman.hi went out as "old scores" and came back as "scores of pacman"; galaga.hi was not
    // unpacked and keeps its content.
    EXPECT_EQ(members("hi/hi" + ext),
              (std::map<std::string, std::string>{{"pacman.hi", "scores of pacman\n"}, {"galaga.hi", "galaga"}}));
    EXPECT_EQ(members("cfg/cfg" + ext), (std::map<std::string, std::string>{{"pacman.cfg", "config of pacman\n"}}));
    // Packing moves the files, so no loose copy may stay beside the store.
    EXPECT_FALSE(fs::exists("hi/pacman.hi"));
    EXPECT_FALSE(fs::exists("cfg/pacman.cfg"));
}

// A new score written in the same moment (to the archiver's two seconds) as
// the stored one, or with a clock behind, still replaces it: moving a file
// into the store never drops it unstored.
TEST_P(storerun, ANewScoreNoNewerThanTheStoredOneIsKept) {
    std::string ext = GetParam().ext;
    int game = putgame("pacman");
    makearchive("hi/hi" + ext, {{"pacman.hi", "old scores"}});
    // The hook takes the place of the emulator's usual work: it writes its own score file, dates
    // it 2001, far behind the entry just stored, and exits before the usual scores are written. An
    // archiver that compares dates would skip such a file.
    put("emu.hook", "mkdir -p hi cfg\necho \"new scores\" > hi/\"$1\".hi\ntouch -d 2001-01-01 hi/\"$1\".hi\nexit 0\n");
    rungame(game);
    EXPECT_EQ(members("hi/hi" + ext), (std::map<std::string, std::string>{{"pacman.hi", "new scores\n"}}));
    EXPECT_FALSE(fs::exists("hi/pacman.hi"));
}

// The + 1 skips the dot, which a test name may not contain.
INSTANTIATE_TEST_SUITE_P(kinds, storerun, ::testing::Values(storecase{".zip"}, storecase{".arj"}),
                         [](const auto& info) { return std::string(info.param.ext + 1); });

TEST_F(rungametest, WithoutStoreArchivesTheEmulatorsFilesStay) {
    int game = putgame("pacman");
    put("hi/pacman.hi", "old");
    rungame(game);
    EXPECT_EQ(readbytes("emu.oldhi"), "old");
    EXPECT_EQ(readbytes("hi/pacman.hi"), "scores of pacman\n");
    // Without a store archive the run must not create one, so the loose file is the sole entry.
    EXPECT_EQ(tree("hi"), (std::vector<std::string>{"pacman.hi"}));
}

TEST_F(rungametest, AMissingRomArchiveRemovesTheFolderRechecksAndAsksForASave) {
    int game = putgame("pacman", 'y');
    // With this mode set, the failed run checks the game again and marks it 'n'. That change to
    // the options is why rungame returns true.
    gamedb.feoptions.rescanmode = 1;
    answerwaits();
    EXPECT_TRUE(rungame(game));  // the database is to be saved
    ASSERT_EQ(waits.size(), 1u);
    EXPECT_EQ(waitrow(0, 8), "ROM files do not exist!");
    EXPECT_EQ(waitrow(0, 10), "Failed to find pacman.zip in the ROMS directory....");
    EXPECT_FALSE(fs::exists("pacman"));
    EXPECT_FALSE(fs::exists("emu.args"));
    EXPECT_EQ(optionsof(game)[availslot], 'n');
}

TEST_F(rungametest, AMissingBaseArchiveNamesTheBase) {
    int game = putgame("mspacman", 'y', "pacman");
    makearchive("roms/mspacman.zip", {{"mspac.rom", "clone"}});
    answerwaits();
    rungame(game);
    // The clone's own archive is present, so the message must name the base's. A missing base
    // stops the run, while a missing clone archive is passed over.
    EXPECT_EQ(waitrow(0, 10), "Failed to find pacman.zip in the ROMS directory....");
    EXPECT_FALSE(fs::exists("pacman"));
}

struct statuscase {
    const char* status;
    std::size_t waits;
};

class statusrun : public rungametest, public ::testing::WithParamInterface<statuscase> {};

TEST_P(statusrun, AnErrorStatusWaitsForAKey) {
    int game = putgame("pacman");
    put("emu.status", GetParam().status);
    answerwaits();
    rungame(game);
    EXPECT_TRUE(fs::exists("emu.args"));
    EXPECT_EQ(waits.size(), GetParam().waits);
    EXPECT_EQ(screen.suspends, 1);
    EXPECT_TRUE(screen.fullscreen);
}

// Status 1 holds the emulator's output for a key. Status 0 does not, and neither does 255, so a
// plain test for non-zero would be wrong.
INSTANTIATE_TEST_SUITE_P(statuses, statusrun,
                         ::testing::Values(statuscase{"0", 0}, statuscase{"1", 1}, statuscase{"255", 0}),
                         [](const auto& info) { return std::string("status") + info.param.status; });

TEST_F(rungametest, AnEmulatorKilledByASignalWaitsForAKey) {
    int game = putgame("pacman");
    put("emu.hook", "kill -TERM $$\n");
    answerwaits();
    rungame(game);
    EXPECT_EQ(waits.size(), 1u);
}

TEST_F(rungametest, AnEmulatorThatCannotStartIsReportedAndTheCleanUpGoesOn) {
    int game = putgame("pacman", 'y', "!none", "!none", "NOMAME");
    makearchive("roms/pacman.zip", {{"pacman.rom", "r"}});
    answerwaits();
    rungame(game);
    ASSERT_EQ(waits.size(), 1u);
    EXPECT_EQ(waitrow(0, 8), "Failed to start the emulator!");
    EXPECT_EQ(waitrow(0, 10), "Program 'NOMAME' was not found or cannot be run....");
    // The ROMs were unpacked before the start failed, so the folder has to be removed even though
    // no emulator ran.
    EXPECT_FALSE(fs::exists("pacman"));
}

// The run made the folder, so what the emulator left there read-only goes
// with it.
TEST_F(rungametest, AReadOnlyFileGoesWithTheFolderTheRunMade) {
    int game = putgame("pacman", 'y');
    makearchive("roms/pacman.zip", {{"pacman.rom", "r"}});
    put("emu.hook", "echo keep > pacman/keep.me; chmod a-w pacman/keep.me\n");
    answerwaits();
    rungame(game);
    // The message text is evaluated only when the check fails, and then there is a first wait to
    // read.
    EXPECT_EQ(waits.size(), 0u) << waitrow(0, 8);
    EXPECT_FALSE(fs::exists("pacman"));
}

TEST_F(rungametest, ASubfolderOfTheWorkingFolderIsEmptiedAndRemoved) {
    int game = putgame("pacman", 'y');
    makearchive("roms/pacman.zip", {{"pacman.rom", "r"}});
    // Two filled subfolders make sure the clean-up carries on after the first one.
    put("emu.hook", "mkdir -p pacman/sub pacman/other; echo x > pacman/sub/a; echo y > pacman/other/b\n");
    rungame(game);
    EXPECT_FALSE(fs::exists("pacman"));
}

TEST_F(rungametest, ALinkedSubfolderIsNotFollowedByTheCleanUp) {
    int game = putgame("pacman", 'y');
    makearchive("roms/pacman.zip", {{"pacman.rom", "r"}});
    put("outside/precious", "keep");
    // The link's target is resolved from the folder that holds the link, so ../outside is the
    // folder in the main folder. A clean-up that went through the link would delete the file
    // there.
    put("emu.hook", "ln -s ../outside pacman/link\n");
    answerwaits();
    rungame(game);
    EXPECT_EQ(readbytes("outside/precious"), "keep");
}

}  // namespace
}  // namespace launchtest

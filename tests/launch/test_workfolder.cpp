// The working folder of a run: made fresh by the run and removed with
// everything the run put there; a folder that was there before is never
// used, nor one of the program's own folders.
#include "launchfixture.h"

namespace launchtest {
namespace {

class workfoldertest : public launchtest {
protected:
    void SetUp() override {
        launchtest::SetUp();
        systempath();
        makeemulator();
    }
};

struct takenfolder {
    const char* name;
    const char* base;
    const char* row8;
};

class takenrun : public workfoldertest, public ::testing::WithParamInterface<takenfolder> {};

// The folders and archives stay exactly as they were, and the emulator
// never starts.
TEST_P(takenrun, IsRefusedNamingTheFolderAndChangesNothing) {
    const takenfolder& c = GetParam();
    int game = putgame(c.name, 'y', c.base);
    std::string set = std::string(c.base) == "!none" ? c.name : c.base;
    makearchive("roms/" + set + ".zip", {{"game.rom", "rom"}});
    makearchive("samples/samples.zip", {{"boom.wav", "wav"}});
    makearchive("hi/hi.zip", {{"galaga.hi", "scores"}});
    put("pacman/notes.txt", "my notes");
    put("pacman/pacman.6e", "loose rom");
    put("pcx/pacman.pcx", "picture");
    std::vector<std::string> before = tree();
    answerwaits();
    rungame(game);
    ASSERT_EQ(waits.size(), 1u);
    EXPECT_EQ(waitrow(0, 8), c.row8);
    EXPECT_EQ(waitrow(0, 12), "Nothing has been changed.");
    EXPECT_EQ(tree(), before);
    EXPECT_EQ(readbytes("pacman/notes.txt"), "my notes");
    EXPECT_FALSE(fs::exists("emu.args"));
    EXPECT_EQ(screen.suspends, 0);
    EXPECT_EQ(fs::current_path(), folder.path());
}

INSTANTIATE_TEST_SUITE_P(
    folders, takenrun,
    ::testing::Values(takenfolder{"roms", "!none", "Game directory 'roms' is one of KIRALO's own folders!"},
                      takenfolder{"HI", "!none", "Game directory 'HI' is one of KIRALO's own folders!"},
                      takenfolder{"Cfg", "!none", "Game directory 'Cfg' is one of KIRALO's own folders!"},
                      takenfolder{"samples", "!none", "Game directory 'samples' is one of KIRALO's own folders!"},
                      takenfolder{"pcx", "!none", "Game directory 'pcx' is one of KIRALO's own folders!"},
                      takenfolder{"settings", "!none", "Game directory 'settings' is one of KIRALO's own folders!"},
                      takenfolder{"clone", "SAMPLES", "Game directory 'SAMPLES' is one of KIRALO's own folders!"},
                      takenfolder{"pacman", "!none", "Game directory 'pacman' already exists!"},
                      takenfolder{"PACMAN", "!none", "Game directory 'PACMAN' already exists!"},
                      takenfolder{"mspacman", "pacman", "Game directory 'pacman' already exists!"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(workfoldertest, AFileOfTheFoldersNameIsNotTouchedEither) {
    int game = putgame("pacman", 'y');
    makearchive("roms/pacman.zip", {{"pacman.rom", "rom"}});
    put("Pacman", "a file of mine");
    answerwaits();
    rungame(game);
    ASSERT_EQ(waits.size(), 1u);
    EXPECT_EQ(waitrow(0, 8), "Game directory 'pacman' already exists!");
    EXPECT_EQ(readbytes("Pacman"), "a file of mine");
    EXPECT_FALSE(fs::exists("emu.args"));
}

// A game whose archives the emulator reads itself makes no folder, so a
// folder of its name is no obstacle.
TEST_F(workfoldertest, CompressNoneRunsBesideAFolderOfTheGamesName) {
    int game = putgame("pacman", 'n');
    put("roms/pacman.zip", "zip");
    put("pacman/notes.txt", "my notes");
    rungame(game);
    EXPECT_TRUE(fs::exists("emu.args"));
    EXPECT_EQ(readbytes("pacman/notes.txt"), "my notes");
}

// What the archive held hidden or read-only, and what the emulator left
// in folders of every depth, goes with the folder; a link is removed, and
// what it points at stays.
TEST_F(workfoldertest, EverythingTheRunPutInTheFolderIsRemoved) {
    int game = putgame("pacman", 'y');
    fs::path work = folder.path() / "_zip";
    put(work / ".DS_Store", "mac");
    put(work / "._x.rom", "mac fork");
    put(work / "locked.rom", "read-only");
    put(work / "pacman.rom", "rom");
    fs::permissions(work / "locked.rom", fs::perms::owner_read | fs::perms::group_read);
    shell("cd '" + work.string() + "' && zip -q ../pacman.zip .DS_Store ._x.rom locked.rom pacman.rom");
    fs::create_directories("roms");
    fs::rename("pacman.zip", "roms/pacman.zip");
    fs::remove_all(work);
    put("outside/precious", "keep");
    put("emu.hook",
        "mkdir -p pacman/sub/deeper/deepest pacman/.hid\n"
        "echo x > pacman/sub/deeper/deepest/a; chmod a-w pacman/sub/deeper/deepest/a\n"
        "echo y > pacman/.hid/b; chmod a-w pacman/.hid pacman/sub/deeper\n"
        "ln -s ../outside pacman/link; ln -s ../../outside/precious pacman/sub/file\n");
    answerwaits();
    rungame(game);
    std::vector<std::string> seen = lines("emu.tree");
    EXPECT_TRUE(has(seen, "./pacman/.DS_Store"));
    EXPECT_TRUE(has(seen, "./pacman/locked.rom"));
    EXPECT_EQ(waits.size(), 0u) << waitrow(0, 8);
    EXPECT_FALSE(fs::exists(fs::symlink_status("pacman")));
    EXPECT_EQ(readbytes("outside/precious"), "keep");
    EXPECT_TRUE(fs::exists("roms/pacman.zip"));
}

}  // namespace
}  // namespace launchtest

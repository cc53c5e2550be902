// The save of every key that changes the database: when kiralo.ini cannot
// be written, a screen says so and waits for a key, and the file stays as
// it was.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "browser/browserstate.h"
#include "browserfixture.h"
#include "db/inifile.h"
#include "db/gamedb.h"
#include "support/fakes.h"
#include "screen/screen.h"
#include "support/gamedata.h"
#include "support/readonlyini.h"
#include "support/otheruser.h"
#include "support/tempfolder.h"

namespace {

namespace fs = std::filesystem;

class savetest : public ::testing::Test {
protected:
    void SetUp() override { resetgamedb(); }
    tempfolder folder;
    platform::faketerminal terminal;
};

class failedsave : public savetest, protected readonlyini {
protected:
    void SetUp() override {
        savetest::SetUp();
        makereadonlyini();
    }
};

TEST_F(failedsave, SaveiniShowsTheFailureScreenAndWaitsForAKey) {
    initscreen();
    gamedb.feoptions.colourscheme = 1;
    terminal.type("k");
    EXPECT_FALSE(saveini());
    EXPECT_EQ(terminal.keysleft(), 0u);
    const std::string first = "Failed to write KIRALO.INI file!";
    const std::string second = "Check free disk space and file attributes!";
    std::string row8 = terminal.row(8), row10 = terminal.row(10);
    std::size_t at8 = row8.find(first), at10 = row10.find(second);
    ASSERT_NE(at8, std::string::npos);
    ASSERT_NE(at10, std::string::npos);
    EXPECT_EQ(at8, (80 - first.size()) / 2);
    EXPECT_EQ(at10, (80 - second.size()) / 2);
    EXPECT_EQ(terminal.attr(static_cast<int>(at8), 8), schemeattr(6));
    EXPECT_EQ(terminal.attr(static_cast<int>(at10), 10), schemeattr(6));
    EXPECT_EQ(terminal.attr(0, 0), schemeattr(5));
    EXPECT_EQ(terminal.row(0), std::string(80, ' '));
    closescreen();
    expectuntouched();
}

// While another KIRALO holds the folder, a save is refused with a screen
// that says so, and the file stays as the other left it.
TEST_F(failedsave, WhileAnotherKiraloHoldsTheFolderASaveIsRefused) {
    fs::permissions("kiralo.ini", fs::perms::owner_write, fs::perm_options::add);
    initscreen();
    setonlylooking(true);
    terminal.type("k");
    bool saved = saveini();
    setonlylooking(false);
    EXPECT_FALSE(saved);
    EXPECT_EQ(terminal.keysleft(), 0u);
    EXPECT_NE(terminal.row(8).find("Another KIRALO is using this folder!"), std::string::npos);
    EXPECT_NE(terminal.row(10).find("This one may only look: nothing was saved."), std::string::npos);
    closescreen();
    expectuntouched();
}

// What stands in the way of a save, as another user sees it: root's 0644
// file in a folder everybody may write (a rename would get through, but
// the file is not this user's to replace), and a file everybody may write
// in a folder nobody but its owner may. The failure screen tells which,
// and the file stays as it was, root's.
struct obstaclecase {
    const char* label;
    bool rootsfile;       // root's 0644 file, else one everybody may write
    bool writablefolder;  // may everybody write the folder?
    const char* row10;
};

class saveobstacle : public savetest, public ::testing::WithParamInterface<obstaclecase> {};

TEST_P(saveobstacle, TheFailureScreenSaysWhatStandsInTheWayAndTheFileStays) {
    const obstaclecase& c = GetParam();
    if (c.rootsfile && !otheruser::possible()) GTEST_SKIP() << "needs root, to make a file of another user";
    writebytes("kiralo.ini", "old");
    fs::permissions("kiralo.ini", c.rootsfile ? fs::perms::owner_read | fs::perms::owner_write |
                                                    fs::perms::group_read | fs::perms::others_read
                                              : fs::perms::all);
    otheruser::openfolder(c.writablefolder);
    const std::string second = c.row10;
    int result = otheruser::run([&second] {
        platform::faketerminal screen;
        initscreen();
        screen.type("k");
        bool saved = saveini();
        bool said = screen.row(8).find("Failed to write KIRALO.INI file!") != std::string::npos &&
                    screen.row(10).find(second) == (80 - second.size()) / 2;
        closescreen();
        return saved ? 1 : said ? 0 : 2;
    });
    EXPECT_EQ(result, 0) << "1: saved; 2: another screen";
    EXPECT_EQ(readbytes("kiralo.ini"), "old");
    EXPECT_EQ(fs::status("kiralo.ini").permissions() & fs::perms::all,
              c.rootsfile ? fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read
                          : fs::perms::all);
    struct stat st{};
    ASSERT_EQ(::stat("kiralo.ini", &st), 0);
    EXPECT_EQ(st.st_uid, ::geteuid());
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(".")) names.push_back(e.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"kiralo.ini"});
}

INSTANTIATE_TEST_SUITE_P(
    cases, saveobstacle,
    ::testing::Values(obstaclecase{"rootsfile", true, true, "Check free disk space and file attributes!"},
                      obstaclecase{"lockedfolder", false, false, "The folder of KIRALO.INI may not be written to!"}),
    [](const auto& info) { return std::string(info.param.label); });

// Return on a game whose ROMs are not there: after the message the game is
// saved as unavailable.
using missingroms = browsertests::browserscreen;

TEST_F(missingroms, AGameFoundWithoutItsRomsIsSavedAsUnavailable) {
    fs::create_directory("roms");
    int game = addgame("pacman", "Pac-Man");
    gamedb.options[game][3] = 'y';
    setfield(gamedb.records[game].exe, "NOSUCHEMU");  // a classic emulator, not the one installed
    gamedb.feoptions.rescanmode = 1;  // the flag is read back as saved
    browsertests::waitsnapshots::install(screen, {{platform::key::enter}, {'x'}, {platform::key::escape}});
    browse();
    ASSERT_GE(browsertests::waitsnapshots::screens.size(), 2u);
    EXPECT_NE(browsertests::waitsnapshots::text(1, 0, 8, 80).find("ROM files do not exist!"), std::string::npos);
    resetgamedb();
    ASSERT_EQ(readini(readbytes("kiralo.ini")), readoutcome::read);
    ASSERT_EQ(gamedb.count, 1);
    EXPECT_EQ(optionsof(0)[availslot], 'n');
}

}  // namespace

// While another KIRALO uses the folder, what would change its files is
// refused before anything is done: a run (Return, Ctrl+J), clearing a
// game's files (F4) and auto-add (F2) each say so, and the folder keeps
// only what was there.
using lookingonly = browsertests::browserscreen;

TEST_F(lookingonly, RunsClearingAndAutoAddAreRefused) {
    struct refusedkey {
        const char* label;
        platform::scriptkey key;
    };
    const refusedkey keys[] = {{"Return", platform::key::enter},
                               {"Ctrl+J", platform::key::ctrlenter},
                               {"F4", platform::scan::f4},
                               {"F2", platform::scan::f2}};
    addgame("galaga", "Galaga");
    writebytes("kiralo.ini", "as the other left it");
    setonlylooking(true);
    for (const refusedkey& k : keys) {
        browsertests::waitsnapshots::install(screen, {{k.key}, {'x'}, {platform::key::escape}});
        browse();
        ASSERT_GE(browsertests::waitsnapshots::screens.size(), 2u) << k.label;
        EXPECT_EQ(browsertests::waitsnapshots::text(1, 0, 8, 80).find("Another KIRALO is using this folder!"),
                  (80 - std::string("Another KIRALO is using this folder!").size()) / 2)
            << k.label;
        EXPECT_NE(browsertests::waitsnapshots::text(1, 0, 10, 80).find("This one may only look: nothing was changed."),
                  std::string::npos)
            << k.label;
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(".")) names.push_back(e.path().filename().string());
        EXPECT_EQ(names, std::vector<std::string>{"kiralo.ini"}) << k.label;
        EXPECT_EQ(readbytes("kiralo.ini"), "as the other left it") << k.label;
    }
    setonlylooking(false);
}

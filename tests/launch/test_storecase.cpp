// Store archives made on DOS hold upper-case names (HI.ZIP with PACMAN.HI):
// a game's entries are found in any letter case when they are unpacked,
// packed, cleared and renamed, and come out under the lower-case names the
// emulator reads.
#include "launch/stores.h"
#include "launchfixture.h"

namespace launchtest {
namespace {

// Runs the same tests for .zip and .arj; the parameter is the extension with its dot, ready to
// follow "hi/hi". The real archivers are used, so a difference in how they treat letter case shows
// up.
class storecase : public launchtest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        launchtest::SetUp();
        systempath();
        makeemulator();
    }
    std::string ext() const { return GetParam(); }
};

TEST_P(storecase, AnUpperCaseEntryReachesTheEmulatorAndIsReplacedAfterTheRun) {
    int game = putgame("pacman");
    makearchive("hi/hi" + ext(), {{"PACMAN.HI", "old scores"}, {"GALAGA.HI", "galaga"}});
    rungame(game);
    EXPECT_EQ(readbytes("emu.oldhi"), "old scores");
    // The old entry must go although its name differs in case; otherwise PACMAN.HI and pacman.hi
    // would both be in the store. The other game's entry keeps its capitals.
    EXPECT_EQ(members("hi/hi" + ext()),
              (std::map<std::string, std::string>{{"pacman.hi", "scores of pacman\n"}, {"GALAGA.HI", "galaga"}}));
    EXPECT_EQ(tree("hi"), (std::vector<std::string>{"hi" + ext()}));
}

TEST_P(storecase, ClearingReachesUpperCaseEntries) {
    int game = putgame("pacman", 'y');
    makearchive("hi/hi" + ext(), {{"PACMAN.HI", "a"}, {"galaga.hi", "b"}});
    // Pacman.Key mixes the cases, so trying just an all-upper and an all-lower spelling would miss
    // it.
    makearchive("cfg/cfg" + ext(), {{"PACMAN.CFG", "c"}, {"Pacman.Key", "d"}, {"GALAGA.CFG", "e"}});
    screen.type("yy");
    clearsettings(game);
    EXPECT_EQ(members("hi/hi" + ext()), (std::map<std::string, std::string>{{"galaga.hi", "b"}}));
    EXPECT_EQ(members("cfg/cfg" + ext()), (std::map<std::string, std::string>{{"GALAGA.CFG", "e"}}));
}

TEST_P(storecase, RenamingCarriesUpperCaseEntriesToTheNewName) {
    makearchive("hi/hi" + ext(), {{"PACMAN.HI", "a"}, {"GALAGA.HI", "b"}});
    int game = putgame("puckman", 'y');
    EXPECT_TRUE(unpacksettings("hi", "pacman"));
    EXPECT_TRUE(renamesettings("pacman", "puckman", game));
    // PACMAN.HI came out as pacman.hi and was renamed to puckman.hi. Repacking is given the
    // lower-case old name and must still find and delete the upper-case entry.
    repacksettings("hi", "pacman", "puckman");
    EXPECT_EQ(members("hi/hi" + ext()), (std::map<std::string, std::string>{{"GALAGA.HI", "b"}, {"puckman.hi", "a"}}));
    EXPECT_EQ(tree("hi"), (std::vector<std::string>{"hi" + ext()}));
}

// The + 1 drops the dot, so the tests are named zip and arj.
INSTANTIATE_TEST_SUITE_P(kinds, storecase, ::testing::Values(".zip", ".arj"),
                         [](const auto& info) { return std::string(info.param + 1); });

}  // namespace
}  // namespace launchtest

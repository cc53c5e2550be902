// What a run that was killed left behind: the next run removes its folders
// (but not those a live run holds), and a loose score newer than its store
// entry is kept and packed instead of being overwritten.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "launchfixture.h"

namespace launchtest {
namespace {

class leftovers : public launchtest {
protected:
    void SetUp() override {
        launchtest::SetUp();
        systempath();
        makeemulator();
    }
    // Holds the folder's lock as a live run does, until the test ends.
    void holdlock(const fs::path& dir) {
        held = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ASSERT_GE(held, 0);
        ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
    }
    void TearDown() override {
        if (held >= 0) ::close(held);
        launchtest::TearDown();
    }
    int held = -1;
};

TEST_F(leftovers, FoldersOfKilledTodaysRunsGoAtTheNextRunButNotOneInUse) {
    int game = putgame("pacman");
    put("kiralo-run-Ab12Cd/pacman/pacman.rom", "rom");
    put("kiralo-run-Ef34Gh/pacman/pacman.rom", "rom");
    put("kiralo-runaway/notes.txt", "mine");
    holdlock("kiralo-run-Ef34Gh");
    rungame(game);
    EXPECT_TRUE(fs::exists("emu.args"));
    EXPECT_FALSE(fs::exists("kiralo-run-Ab12Cd"));
    EXPECT_EQ(readbytes("kiralo-run-Ef34Gh/pacman/pacman.rom"), "rom");
    EXPECT_EQ(readbytes("kiralo-runaway/notes.txt"), "mine");
}

TEST_F(leftovers, AWorkingFolderAKilledRunLeftIsRemovedAndUsedAgain) {
    int game = putgame("pacman", 'y');
    makearchive("roms/pacman.zip", {{"pacman.rom", "rom"}});
    put("pacman/kiralo.unz", "Archive:  ../roms/pacman.zip\n");
    put("pacman/stale.rom", "half unpacked");
    rungame(game);
    ASSERT_TRUE(fs::exists("emu.args"));
    std::vector<std::string> seen = ::launchtest::lines("emu.tree");
    EXPECT_TRUE(has(seen, "./pacman/pacman.rom"));
    EXPECT_FALSE(has(seen, "./pacman/stale.rom"));
    EXPECT_FALSE(fs::exists("pacman"));
}

TEST_F(leftovers, AWorkingFolderALiveRunHoldsIsRefused) {
    int game = putgame("pacman", 'y');
    makearchive("roms/pacman.zip", {{"pacman.rom", "rom"}});
    put("pacman/kiralo.unz", "");
    put("pacman/pacman.rom", "the other run's");
    holdlock("pacman");
    answerwaits();
    rungame(game);
    ASSERT_EQ(waits.size(), 1u);
    EXPECT_EQ(waitrow(0, 8), "Game directory 'pacman' already exists!");
    EXPECT_FALSE(fs::exists("emu.args"));
    EXPECT_EQ(readbytes("pacman/pacman.rom"), "the other run's");
}

struct loosecase {
    const char* name;
    const char* loosedate;   // the loose file's date (the entry's is 2001-01-01)
    const char* emulatorsaw;
    const char* stored;      // the store's entry after a run that wrote nothing
};

class loosescore : public leftovers, public ::testing::WithParamInterface<loosecase> {};

TEST_P(loosescore, TheNewerOfTheLooseFileAndTheEntryIsUsedAndStored) {
    const loosecase& c = GetParam();
    int game = putgame("pacman");
    makearchive("hi/hi.zip", {{"pacman.hi", "stored scores"}, {"galaga.hi", "galaga"}});
    put("hi/pacman.hi", "loose scores");
    shell(std::string("touch -d ") + c.loosedate + " hi/pacman.hi");
    put("emu.hook", "exit 0\n");  // the emulator writes no scores this time
    rungame(game);
    EXPECT_EQ(readbytes("emu.oldhi"), c.emulatorsaw);
    EXPECT_EQ(members("hi/hi.zip"),
              (std::map<std::string, std::string>{{"pacman.hi", c.stored}, {"galaga.hi", "galaga"}}));
    EXPECT_FALSE(fs::exists("hi/pacman.hi"));
    EXPECT_FALSE(fs::exists("hi/.pacman.hi.kiralo"));
}

INSTANTIATE_TEST_SUITE_P(dates, loosescore,
                         ::testing::Values(loosecase{"newer", "2020-05-05", "loose scores", "loose scores"},
                                           loosecase{"older", "2000-05-05", "stored scores", "stored scores"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace launchtest

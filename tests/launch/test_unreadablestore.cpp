// A store whose entry of the game cannot be unpacked (encrypted, or the
// archive damaged): the emulator's new file stays beside it instead of
// replacing the entry it never read, and the user is told once.
#include "launch/stores.h"
#include "launchfixture.h"

namespace launchtest {
namespace {

struct unreadable {
    const char* label;
    const char* store;  // in hi
    const char* make;   // run in a folder holding pacman.hi and galaga.hi
};

const unreadable unreadables[] = {
    {"encryptedzip", "hi.zip", "zip -q -P secret hi.zip pacman.hi && zip -q hi.zip galaga.hi"},
    {"encryptedarj", "hi.arj", "arj a -y -e -gsecret hi.arj pacman.hi > /dev/null && arj a -y -e hi.arj galaga.hi > /dev/null"},
    {"damagedzip", "hi.zip", "printf 'PK\\003\\004 not an archive' > hi.zip"},
};

class unreadablestore : public launchtest, public ::testing::WithParamInterface<unreadable> {
protected:
    void SetUp() override {
        launchtest::SetUp();
        systempath();
        makeemulator();
        const unreadable& c = GetParam();
        put("_s/pacman.hi", "stored scores");
        put("_s/galaga.hi", "galaga scores");
        shell(std::string("cd _s && ") + c.make);
        fs::create_directories("hi");
        fs::rename(std::string("_s/") + c.store, std::string("hi/") + c.store);
        fs::remove_all("_s");
    }
    std::string store() const { return std::string("hi/") + GetParam().store; }
};

TEST_P(unreadablestore, TheNewScoreStaysBesideTheStoreWhichKeepsItsEntry) {
    std::string bytes = readbytes(store());
    int game = putgame("pacman");
    answerwaits();
    rungame(game);
    EXPECT_FALSE(fs::exists("emu.oldhi"));
    EXPECT_EQ(readbytes(store()), bytes);
    EXPECT_EQ(readbytes("hi/pacman.hi"), "scores of pacman\n");
    ASSERT_EQ(waits.size(), 1u);
    std::string line = std::string("Store hi\\") + GetParam().store + " is not used: pacman's entries cannot be unpacked.";
    EXPECT_EQ(waitrow(0, 8), line);
    // The next run goes on from the loose file, and is not told again.
    rungame(game);
    EXPECT_EQ(readbytes("emu.oldhi"), "scores of pacman\n");
    EXPECT_EQ(readbytes(store()), bytes);
    EXPECT_EQ(waits.size(), 1u);
}

// A rename leaves the entry it could not unpack under the old name, and
// says so.
TEST_P(unreadablestore, ARenameLeavesTheEntryItCouldNotUnpack) {
    std::string bytes = readbytes(store());
    putgame("puckman", 'y');
    answerwaits();
    EXPECT_FALSE(unpacksettings("hi", "pacman"));
    ASSERT_EQ(waits.size(), 1u);
    EXPECT_EQ(waitrow(0, 8), std::string("The stored entries of 'pacman' in hi\\") + GetParam().store + " keep their name!");
    EXPECT_EQ(waitrow(0, 10), "They cannot be unpacked....");
    EXPECT_EQ(readbytes(store()), bytes);
    EXPECT_FALSE(fs::exists("hi/pacman.hi"));
}

INSTANTIATE_TEST_SUITE_P(stores, unreadablestore, ::testing::ValuesIn(unreadables),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace launchtest

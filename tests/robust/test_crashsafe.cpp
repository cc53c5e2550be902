// A save killed at any moment leaves kiralo.ini either as it was or as the
// new database, never anything in between.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "db/gamedb.h"
#include "db/inifile.h"
#include "support/fakes.h"
#include "platform/system/files.h"
#include "support/gamedata.h"
#include "support/tempfolder.h"

namespace {

// Saves the database held in memory in a child process and kills the child
// after the given time; returns whether the child finished on its own.
bool savekilledafter(std::chrono::microseconds wait) {
    pid_t child = fork();
    if (child == 0) {
        bool ok = static_cast<bool>(writeini());
        _exit(ok ? 0 : 1);
    }
    std::this_thread::sleep_for(wait);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status);
}

// A save killed at random moments, round after round from the old file.
// With `linked`, kiralo.ini has a second hard link, which every save keeps:
// a kill during the copy in place leaves the complete new file beside it,
// as kiralo.ini.new.
void killedsaves(bool linked) {
    platform::faketerminal screen;
    tempfolder folder;
    std::vector<gamedata::gameentry> oldgames = gamedata::generategames(3000, 1);
    std::vector<gamedata::gameentry> newgames = gamedata::generategames(3000, 2);

    resetgamedb();
    gamedata::fillgamedb(newgames);
    auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(writeini());
    auto onesave = std::chrono::steady_clock::now() - started;
    const std::string newbytes = readbytes("kiralo.ini");

    resetgamedb();
    gamedata::fillgamedb(oldgames);
    ASSERT_TRUE(writeini());
    const std::string oldbytes = readbytes("kiralo.ini");
    ASSERT_NE(oldbytes, newbytes);

    // The new database stays in memory; every round starts from the old file.
    resetgamedb();
    gamedata::fillgamedb(newgames);
    std::mt19937 random(42);
    auto span = std::chrono::duration_cast<std::chrono::microseconds>(onesave) * 3 / 2;
    std::uniform_int_distribution<long> pick(0, std::max<long>(span.count(), 1000));
    int sawold = 0, sawnew = 0;
    if (linked) std::filesystem::create_hard_link("kiralo.ini", "link.ini");
    for (int round = 0; round < 100; ++round) {
        writebytes("kiralo.ini", oldbytes);
        std::filesystem::remove("kiralo.ini.new");
        savekilledafter(std::chrono::microseconds(pick(random)));
        std::string now = readbytes("kiralo.ini");
        bool completebeside = linked && std::filesystem::exists("kiralo.ini.new") &&
                              readbytes("kiralo.ini.new") == newbytes;
        ASSERT_TRUE(now == oldbytes || now == newbytes || completebeside)
            << "round " << round << ": a file of " << now.size() << " bytes";
        if (linked) {
            ASSERT_EQ(readbytes("link.ini"), now) << "round " << round;
        }
        (now == oldbytes ? sawold : sawnew)++;
    }
    // Both outcomes should have been seen, or the kills missed the save.
    EXPECT_GT(sawold, 0);
    EXPECT_GT(sawnew, 0);
}

TEST(crashsafesave, AKilledSaveLeavesTheOldOrTheNewFile) { killedsaves(false); }

// TERM, HUP or INT at any moment of a replacement, of a file with one name
// or of one with two hard links (copied over in place): the old contents
// or the new ones, whole, and nothing else left in the folder.
struct signalcase {
    const char* label;
    int sig;
    bool linked;
};

const signalcase signalcases[] = {
    {"term", SIGTERM, false},      {"hup", SIGHUP, false},      {"int", SIGINT, false},
    {"termlinked", SIGTERM, true}, {"huplinked", SIGHUP, true}, {"intlinked", SIGINT, true},
};

class signalledsave : public ::testing::TestWithParam<signalcase> {};

TEST_P(signalledsave, LeavesTheOldOrTheNewFileAndNothingElse) {
    tempfolder folder;
    const std::string oldbytes(3 << 20, 'o'), newbytes(4 << 20, 'n');
    writebytes("kiralo.ini", oldbytes);
    if (GetParam().linked) std::filesystem::create_hard_link("kiralo.ini", "link.ini");
    auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(platform::replacefile("kiralo.ini", newbytes));
    auto onesave = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
    std::mt19937 random(7);
    std::uniform_int_distribution<long> pick(0, std::max<long>(onesave.count() * 3 / 2, 1000));
    for (int round = 0; round < 40; ++round) {
        writebytes("kiralo.ini", oldbytes);
        pid_t child = fork();
        if (child == 0) _exit(platform::replacefile("kiralo.ini", newbytes) ? 0 : 1);
        std::this_thread::sleep_for(std::chrono::microseconds(pick(random)));
        kill(child, GetParam().sig);
        int status = 0;
        waitpid(child, &status, 0);
        std::string now = readbytes("kiralo.ini");
        ASSERT_TRUE(now == oldbytes || now == newbytes) << "round " << round << ": " << now.size() << " bytes";
        for (const auto& e : std::filesystem::directory_iterator(".")) {
            std::string name = e.path().filename().string();
            ASSERT_TRUE(name == "kiralo.ini" || name == "link.ini") << "round " << round << ": " << name << " left";
        }
        if (GetParam().linked) {
            ASSERT_EQ(readbytes("link.ini"), now) << "round " << round;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(cases, signalledsave, ::testing::ValuesIn(signalcases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(crashsafesave, AKilledSaveOfAHardLinkedFileLeavesACompleteCopy) { killedsaves(true); }

}  // namespace

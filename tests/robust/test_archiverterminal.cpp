// An archiver that wants to ask the user something (unzip's password for
// an encrypted archive) cannot reach the terminal: the run goes on as for
// a damaged archive instead of waiting for an answer nobody can type.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "launch/launchfixture.h"

namespace {

namespace fs = std::filesystem;

class archiverterminal : public launchtest::launchtest {
protected:
    void SetUp() override {
        launchtest::SetUp();
        systempath();
        makeemulator();
    }

    // Runs the game in a child process whose controlling terminal is a
    // pseudo-terminal nobody types on; true when the run ended within the
    // time.
    bool runonterminal(int game, int seconds) {
        int master = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) return false;
        std::string slave = ::ptsname(master);
        pid_t child = ::fork();
        if (child == 0) {
            ::setsid();
            int tty = ::open(slave.c_str(), O_RDWR);
            if (tty < 0) ::_exit(3);
            rungame(game);
            ::_exit(0);
        }
        bool ended = false;
        for (int tenth = 0; tenth < seconds * 10 && !ended; ++tenth) {
            int status = 0;
            ended = ::waitpid(child, &status, WNOHANG) == child;
            if (!ended) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        if (!ended) {
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
        }
        ::close(master);
        return ended;
    }
};

TEST_F(archiverterminal, AnEncryptedRomArchiveFailsToUnpackAndTheRunGoesOn) {
    int game = putgame("pacman", 'y');
    put("_enc/pacman.rom", "secret rom");
    shell("cd _enc && zip -q -P password ../pacman.zip pacman.rom");
    fs::remove_all("_enc");
    fs::create_directories("roms");
    fs::rename("pacman.zip", "roms/pacman.zip");
    std::string archive = readbytes("roms/pacman.zip");
    ASSERT_TRUE(runonterminal(game, 10)) << "the run waited for the archiver";
    EXPECT_EQ(::launchtest::lines("emu.args")[0], "pacman");
    EXPECT_FALSE(has(::launchtest::lines("emu.tree"), "./pacman/pacman.rom"));
    EXPECT_FALSE(fs::exists("pacman"));
    EXPECT_EQ(readbytes("roms/pacman.zip"), archive);
}

TEST_F(archiverterminal, AnEncryptedStoreDoesNotHoldUpTheRun) {
    int game = putgame("pacman");
    put("_enc/pacman.hi", "old scores");
    shell("cd _enc && zip -q -P password ../hi.zip pacman.hi");
    fs::remove_all("_enc");
    fs::create_directories("hi");
    fs::rename("hi.zip", "hi/hi.zip");
    answerwaits();  // the line after the run: the store is not used
    ASSERT_TRUE(runonterminal(game, 10)) << "the run waited for the archiver";
    EXPECT_FALSE(fs::exists("emu.oldhi"));
    EXPECT_TRUE(fs::exists("emu.args"));
}

}  // namespace

// TERM, HUP, INT or QUIT while a game runs: the emulator is ended too,
// with every program it started (TERM, then KILL when they do not listen),
// the new scores go into their store, the working folder goes, and then
// the program ends as the signal says.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "launch/launchfixture.h"
#include "support/processstate.h"

namespace {

namespace fs = std::filesystem;
using clock_type = std::chrono::steady_clock;

struct endcase {
    int sig;
    const char* hook;      // how the emulator takes TERM
    bool slow;             // it ignores TERM: KILL ends it after two seconds
};

const endcase endcases[] = {
    {SIGTERM, "trap 'echo caught > emu.term' TERM\n", true},
    {SIGHUP, "", false},
    {SIGINT, "", false},
    {SIGQUIT, "", false},
};

const char* signalname(int sig) {
    switch (sig) {
    case SIGTERM: return "term";
    case SIGHUP: return "hup";
    case SIGINT: return "int";
    default: return "quit";
    }
}

class endduringrun : public launchtest::launchtest, public ::testing::WithParamInterface<endcase> {
protected:
    void SetUp() override {
        launchtest::SetUp();
        systempath();
        makeemulator();
    }
    void TearDown() override {
        // An emulator left running by a failed run is ended here.
        if (fs::exists("emu.pid")) {
            pid_t pid = std::stoi(readbytes("emu.pid"));
            if (pid > 1) ::kill(pid, SIGKILL);
        }
        launchtest::TearDown();
    }


    // The run in a process of its own (which leaves no core behind when
    // QUIT ends it).
    static pid_t runinchild(int game) {
        pid_t child = ::fork();
        if (child == 0) {
            const rlimit nocore{0, 0};
            ::setrlimit(RLIMIT_CORE, &nocore);
            rungame(game);
            ::_exit(0);
        }
        return child;
    }

    // Has the run's process ended within the time? Its status then.
    static bool endedwithin(pid_t child, int seconds, int& status) {
        auto end = clock_type::now() + std::chrono::seconds(seconds);
        while (::waitpid(child, &status, WNOHANG) != child) {
            if (clock_type::now() > end) {
                ::kill(child, SIGKILL);
                ::waitpid(child, &status, 0);
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return true;
    }

    static bool gone(pid_t pid, int seconds) {
        auto end = clock_type::now() + std::chrono::seconds(seconds);
        while (::kill(pid, 0) == 0 && processstate(pid) != 'Z') {
            if (clock_type::now() > end) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return true;
    }
};

TEST_P(endduringrun, EndsTheEmulatorPacksTheStoresCleansUpAndEnds) {
    const endcase& c = GetParam();
    int game = putgame("pacman", 'y');
    makearchive("roms/pacman.zip", {{"pacman.rom", "rom"}});
    makearchive("hi/hi.zip", {{"pacman.hi", "old scores"}, {"galaga.hi", "galaga"}});
    put("emu.hook", std::string("echo 'new scores' > hi/pacman.hi\n") + c.hook +
                        "echo $$ > emu.pid\nwhile :; do sleep 0.05; done\n");
    pid_t child = runinchild(game);
    ASSERT_TRUE(waitforfile("emu.pid", 10000));
    pid_t emulator = std::stoi(readbytes("emu.pid"));
    auto sent = clock_type::now();
    ASSERT_EQ(::kill(child, c.sig), 0);
    int status = 0;
    bool ended = false;
    while (!ended && clock_type::now() - sent < std::chrono::seconds(10)) {
        ended = ::waitpid(child, &status, WNOHANG) == child;
        if (!ended) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (!ended) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
    }
    auto took = clock_type::now() - sent;
    ASSERT_TRUE(ended) << "the program did not end";
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.sig) << status;
    EXPECT_TRUE(gone(emulator, 2)) << "the emulator still runs";
    if (c.slow) {
        EXPECT_EQ(readbytes("emu.term"), "caught\n");
        EXPECT_GE(took, std::chrono::milliseconds(1900));
    }
    EXPECT_EQ(members("hi/hi.zip"),
              (std::map<std::string, std::string>{{"pacman.hi", "new scores\n"}, {"galaga.hi", "galaga"}}));
    EXPECT_FALSE(fs::exists("hi/pacman.hi"));
    EXPECT_FALSE(fs::exists("pacman"));
}

// The emulator is a wrapper script whose own child takes no notice of
// TERM: it is ended with the wrapper, before the stores are packed, and
// writes nothing after the program has ended.
class emulatorchild : public endduringrun {};

TEST_F(emulatorchild, EndsWithTheEmulator) {
    int game = putgame("pacman", 'y');
    makearchive("roms/pacman.zip", {{"pacman.rom", "rom"}});
    makearchive("hi/hi.zip", {{"pacman.hi", "old scores"}});
    put("emu.hook", "sh -c 'trap \"\" TERM; echo $$ > emu.child; echo \"new scores\" > hi/pacman.hi;"
                    " while :; do sleep 0.05; done; echo late > hi/pacman.hi' &\n"
                    "echo $$ > emu.pid\nwait\n");
    pid_t child = runinchild(game);
    ASSERT_TRUE(waitforfile("emu.child", 10000));
    ASSERT_TRUE(waitforfile("emu.pid", 10000));
    pid_t grandchild = std::stoi(readbytes("emu.child"));
    ASSERT_EQ(::kill(child, SIGTERM), 0);
    int status = 0;
    ASSERT_TRUE(endedwithin(child, 10, status)) << "the program did not end";
    bool survived = !gone(grandchild, 1);
    if (survived) ::kill(grandchild, SIGKILL);
    EXPECT_FALSE(survived) << "the emulator's child still runs";
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status;
    EXPECT_EQ(members("hi/hi.zip"), (std::map<std::string, std::string>{{"pacman.hi", "new scores\n"}}));
    EXPECT_FALSE(fs::exists("hi/pacman.hi"));
}

// The keyboard goes away while the run waits for a key after the
// emulator's error: the program ends, but what the run took out is put
// back first.
class keyboardgone : public launchtest::launchtest {
protected:
    void SetUp() override {
        launchtest::SetUp();
        systempath();
        makeemulator();
    }
};

TEST_F(keyboardgone, DuringTheRunStillPutsEverythingBack) {
    int game = putgame("pacman", 'y');
    makearchive("roms/pacman.zip", {{"pacman.rom", "rom"}});
    makearchive("hi/hi.zip", {{"pacman.hi", "old scores"}, {"galaga.hi", "galaga"}});
    put("emu.status", "1");
    screen.onempty = [](platform::faketerminal&) -> bool { platform::exitprocess(1); };
    try {
        rungame(game);
        ADD_FAILURE() << "the program did not end";
    } catch (const platform::processexit& e) {
        EXPECT_EQ(e.status, 1);
    }
    EXPECT_EQ(readbytes("emu.oldhi"), "old scores");
    EXPECT_EQ(members("hi/hi.zip"),
              (std::map<std::string, std::string>{{"pacman.hi", "scores of pacman\n"}, {"galaga.hi", "galaga"}}));
    EXPECT_FALSE(fs::exists("hi/pacman.hi"));
    EXPECT_FALSE(fs::exists("pacman"));
    EXPECT_EQ(fs::current_path(), folder.path());
}

INSTANTIATE_TEST_SUITE_P(signals, endduringrun, ::testing::ValuesIn(endcases),
                         [](const auto& info) { return std::string(signalname(info.param.sig)); });

}  // namespace

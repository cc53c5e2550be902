// The scratch files of the emulator's lists: never written through a link
// planted in their place, and gone when an ending signal comes while the
// emulator lists its games, the listing program ended with them.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "autoadd/autoadd.h"
#include "autoaddfixture.h"

namespace autoaddtest {
namespace {

using clock_type = std::chrono::steady_clock;

const char* const scratchnames[] = {"mamelist.kir", "clones.kir", "brothers.kir"};

TEST_F(todaysrun, ListsAreNeverWrittenThroughALinkInTheirPlace) {
    writebytes("brothers.txt", "Source file: Name: Parent:\nx.cpp pacman\nx.cpp puckman pacman\n");
    fs::create_directory("outside");
    for (const char* name : scratchnames) {
        writebytes(fs::path("outside") / name, "the user's own");
        fs::create_symlink(fs::path("outside") / name, name);
    }
    choose({});
    ASSERT_TRUE(autoadd());
    for (const char* name : scratchnames) EXPECT_EQ(readbytes(fs::path("outside") / name), "the user's own") << name;
    EXPECT_EQ(names(), (std::vector<std::string>{"pacman", "puckman"}));
    EXPECT_STREQ(find("puckman")->base, "pacman");
    EXPECT_TRUE(kirfiles().empty());
}

struct endcase {
    const char* label;
    int sig;
    bool oldclonelist;  // -listclones not asked for, a clones.kir of an earlier run there
};

const endcase endcases[] = {
    {"term", SIGTERM, false},
    {"hup", SIGHUP, false},
    {"int", SIGINT, false},
    {"quit", SIGQUIT, true},
};

class endduringlist : public autoaddrun, public ::testing::WithParamInterface<endcase> {
protected:
    void SetUp() override {
        autoaddrun::SetUp();
        // The full list is printed, then the emulator goes on for ever.
        afterlist("[ \"$1\" = -listfull ] && { echo $$ > list.pid; while :; do sleep 0.05; done; }\n");
    }
    void TearDown() override {
        if (listing > 1) ::kill(listing, SIGKILL);
        autoaddrun::TearDown();
    }

    static bool gone(pid_t pid, int seconds) {
        auto end = clock_type::now() + std::chrono::seconds(seconds);
        while (::kill(pid, 0) == 0) {
            if (clock_type::now() > end) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return true;
    }
    // The program's end within ten seconds (-1: it did not end, and is killed).
    static int endof(pid_t child) {
        int status = 0;
        for (auto end = clock_type::now() + std::chrono::seconds(10); clock_type::now() < end;) {
            if (::waitpid(child, &status, WNOHANG) == child) return status;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
        return -1;
    }

    pid_t listing = 0;
};

TEST_P(endduringlist, EndsTheListingRemovesTheListsMadeAndEnds) {
    const endcase& c = GetParam();
    if (c.oldclonelist) {
        writebytes("clones.kir", currentclones);
        choose({down, down, down, down, right});  // Call -listclones for Base: NO
    } else {
        choose({});
    }
    pid_t child = ::fork();
    if (child == 0) {
        // As in the program, each of them would end it.
        for (int sig : {SIGTERM, SIGHUP, SIGINT, SIGQUIT}) ::signal(sig, SIG_DFL);
        autoadd();
        ::_exit(0);
    }
    ASSERT_TRUE(waitforfile("list.pid", 10000));
    listing = std::stoi(readbytes("list.pid"));
    ASSERT_EQ(::kill(child, c.sig), 0);
    int status = endof(child);
    ASSERT_NE(status, -1) << "the program did not end";
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.sig) << status;
    EXPECT_TRUE(gone(listing, 3)) << "the listing program still runs";
    std::vector<std::string> left = c.oldclonelist ? std::vector<std::string>{"clones.kir"} : std::vector<std::string>{};
    EXPECT_EQ(kirfiles(), left);
    if (c.oldclonelist) {
        EXPECT_EQ(readbytes("clones.kir"), currentclones);
    }
}

INSTANTIATE_TEST_SUITE_P(signals, endduringlist, ::testing::ValuesIn(endcases),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace autoaddtest

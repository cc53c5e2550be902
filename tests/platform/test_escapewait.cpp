// How long Escape waits: ESCDELAY, a remote login, or the local wait.
#include <gtest/gtest.h>

#include "platform/terminal/escapewait.h"
#include "platform/terminal/keydecoder.h"

namespace {

using platform::escapewaitfor;

// A null pointer stands for a variable that is not set, which is a different case from an empty
// one. The wait is in milliseconds.
struct waitcase {
    const char* escdelay;
    const char* sshconnection;
    const char* sshtty;
    int wait;
};

class escapewait : public ::testing::TestWithParam<waitcase> {};

// A usable ESCDELAY decides alone. Otherwise either of the two SSH values, if not empty, gives the
// longer wait.
TEST_P(escapewait, ComesFromTheEnvironment) {
    const waitcase& c = GetParam();
    EXPECT_EQ(escapewaitfor(c.escdelay, c.sshconnection, c.sshtty), c.wait);
}

INSTANTIATE_TEST_SUITE_P(
    escapewait, escapewait,
    ::testing::Values(waitcase{nullptr, nullptr, nullptr, 25},                     // a local terminal
                      waitcase{nullptr, "10.0.0.2 50000 10.0.0.1 22", nullptr, 100},  // over SSH
                      waitcase{nullptr, nullptr, "/dev/pts/3", 100},
                      waitcase{nullptr, "", "", 25},                               // set but empty
                      waitcase{"300", nullptr, nullptr, 300},                      // ESCDELAY wins
                      waitcase{"10", "10.0.0.2 50000 10.0.0.1 22", nullptr, 10},
                      waitcase{"0", nullptr, nullptr, 0},
                      waitcase{"99999999999999999999", nullptr, nullptr, 60000},    // at most a minute
                      waitcase{"", nullptr, "/dev/pts/3", 100},                    // not a number: ignored
                      waitcase{"-5", nullptr, nullptr, 25},
                      waitcase{"50ms", nullptr, nullptr, 25}));

TEST(escapewait, ALongerWaitKeepsASlowArrowKeyWhole) {
    platform::keydecoder d;
    d.setwait(100);
    d.feed("\x1b", 1000);
    // Only 50 of the 100 milliseconds have passed, so the Escape is still held; with the local
    // wait of 25 it would already stand as a key.
    d.tick(1050);
    EXPECT_FALSE(d.haskey());
    d.feed("[", 1050);
    // The last byte comes a full 100 after the Escape but 50 after the bracket, and the three must
    // still make one key.
    d.feed("A", 1100);
    d.tick(1200);
    ASSERT_TRUE(d.haskey());
    EXPECT_EQ(d.takekey(), platform::keypress(platform::scan::up));
    EXPECT_FALSE(d.haskey());
}

TEST(escapewait, ALoneEscapeStandsOnceTheWaitIsOver) {
    platform::keydecoder d;
    d.setwait(100);
    d.feed("\x1b", 1000);
    // 99 milliseconds are too few and 100 are enough: the wait is over at the limit itself, not
    // one later.
    d.tick(1099);
    EXPECT_FALSE(d.haskey());
    d.tick(1100);
    ASSERT_TRUE(d.haskey());
    EXPECT_EQ(d.takekey(), platform::keypress::character(platform::key::escape));
}

}  // namespace

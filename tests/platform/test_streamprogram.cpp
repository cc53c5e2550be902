// A program's output read as it comes: every byte handed on in order, its
// errors left out, its end reported, and the program with everything it
// started ended when the reader, the caller's stop or an ending signal
// says so. The helper programs are shell scripts the tests write.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/system/endings.h"
#include "platform/system/process.h"
#include "support/processstate.h"
#include "support/tempfolder.h"

namespace fs = std::filesystem;
using std::chrono::steady_clock;

namespace {

// Has the process whose id the file holds ended?
bool ended(const fs::path& pidfile) {
    std::string text = readbytes(pidfile);
    // Without an id nothing can be shown to have ended.
    if (text.empty()) return false;
    pid_t pid = std::stoi(text);
    // Up to 100 looks, 20 ms apart, allow about two seconds: a killed process keeps its id until
    // its parent has collected it.
    for (int i = 0; i < 100; ++i) {
        // Signal 0 sends nothing and only checks the id. ESRCH alone means that it is gone;
        // another error, such as EPERM, means that the process exists.
        if (::kill(pid, 0) != 0 && errno == ESRCH) return true;
        ::usleep(20 * 1000);
    }
    return false;
}

double secondssince(steady_clock::time_point start) {
    return std::chrono::duration<double>(steady_clock::now() - start).count();
}

class streamprogram : public ::testing::Test {
protected:
    tempfolder scratch;
    std::string output;
    int pieces = 0;
    // The usual reader: it copies each piece, as a view does not own its bytes, and returns true
    // to go on. Tests that must stop the program pass a reader of their own.
    std::function<bool(std::string_view)> keep = [this](std::string_view piece) {
        output.append(piece);
        ++pieces;
        return true;
    };
};

TEST_F(streamprogram, everybytecomesinorderwithouttheerrors) {
    // The pauses separate the three lines, and the 3,000,000 bytes are more than a pipe holds by
    // default, so the script can finish only if it is read while it runs. The single quotes make
    // $(id) plain text in the output.
    writescript("lister", "echo noise >&2\n"
                     "i=0; while [ $i -lt 3 ]; do echo \"line $i\"; i=$((i+1)); sleep 0.1; done\n"
                     "head -c 3000000 /dev/zero | tr '\\000' x\n"
                     "echo 'done [$(id)]' \"$1\"\n"
                     "exit 3");
    platform::runresult r = platform::streamprogram({"./lister", "-listxml"}, {}, keep);
    EXPECT_TRUE(r.started);
    EXPECT_FALSE(r.stopped);
    EXPECT_EQ(r.status, 3);
    EXPECT_EQ(r.signal, 0);
    EXPECT_EQ(output, "line 0\nline 1\nline 2\n" + std::string(3000000, 'x') + "done [$(id)] -listxml\n");
    // Three lines and at least one piece for the rest.
    EXPECT_GE(pieces, 4);  // the lines came as they were printed
    EXPECT_TRUE(nochildleft());
}

TEST_F(streamprogram, aprogramthatcannotstart) {
    writescript("notexecutable", "echo hi");
    ::chmod("notexecutable", 0644);
    for (const char* program : {"./nosuchprogram", "./notexecutable"}) {
        platform::runresult r = platform::streamprogram({program}, {}, keep);
        EXPECT_FALSE(r.started) << program;
        // Both rounds share the output, so neither may have handed anything to the reader.
        EXPECT_EQ(output, "") << program;
    }
    EXPECT_TRUE(nochildleft());
}

TEST_F(streamprogram, thereaderendstheprogramanditsgroup) {
    // The helper stays in the script's process group and holds the same output open, so waiting
    // for the end of the output without ending it would take 60 seconds.
    writescript("endless", "sleep 60 & echo $! > helper.pid\nwhile true; do echo 0123456789; done");
    platform::runoptions options;
    options.owngroup = true;
    auto start = steady_clock::now();
    platform::runresult r = platform::streamprogram({"./endless"}, options, [&](std::string_view piece) {
        output.append(piece);
        // Returning false asks for the stop, here with the first piece that brings the total to
        // 100000 bytes.
        return output.size() < 100000;
    });
    EXPECT_LT(secondssince(start), 20.0);  // far from for ever, whatever the machine's load
    EXPECT_TRUE(r.started);
    EXPECT_TRUE(r.stopped);
    EXPECT_EQ(r.signal, SIGTERM);
    EXPECT_EQ(output.substr(0, 11), "0123456789\n");
    // The helper is the script's child and not ours, so nochildleft cannot tell of it; its id has
    // to be checked.
    EXPECT_TRUE(ended("helper.pid"));
    EXPECT_TRUE(nochildleft());
}

TEST_F(streamprogram, thecallersstopisaskedwhilenooutputcomes) {
    // exec puts sleep in the shell's place, under the same process id.
    writescript("silent", "echo started; exec sleep 60");
    platform::runoptions options;
    options.owngroup = true;
    auto start = steady_clock::now();
    int asked = 0;
    // True at the sixth asking only. Five gaps of 50 ms lie between six askings, 0.25 s, which is
    // above the lower limit of 0.2 s checked below.
    options.stopwhen = [&] { return ++asked == 6; };
    platform::runresult r = platform::streamprogram({"./silent"}, options, keep);
    double took = secondssince(start);
    EXPECT_GT(took, 0.2);  // asked every 50 ms, no oftener
    EXPECT_LT(took, 20.0);  // the program itself sleeps 60 s
    EXPECT_TRUE(r.stopped);
    EXPECT_EQ(r.signal, SIGTERM);
    EXPECT_EQ(output, "started\n");
    EXPECT_TRUE(nochildleft());
}

TEST_F(streamprogram, onethatignorestermiskilledaftertwoseconds) {
    // An ignored signal stays ignored across exec, so sleep ignores SIGTERM too. "ready" is
    // printed after the trap is set, so the stop it brings about cannot come too early.
    writescript("stubborn", "trap '' TERM\necho ready\nexec sleep 60");
    platform::runoptions options;
    options.owngroup = true;
    auto start = steady_clock::now();
    platform::runresult r = platform::streamprogram({"./stubborn"}, options, [&](std::string_view piece) {
        output.append(piece);
        return false;
    });
    double took = secondssince(start);
    // A little under the two seconds between SIGTERM and SIGKILL, to leave room for timing.
    EXPECT_GT(took, 1.9);
    EXPECT_LT(took, 20.0);  // the program itself sleeps 60 s
    EXPECT_TRUE(r.stopped);
    EXPECT_EQ(r.signal, SIGKILL);
    EXPECT_EQ(output, "ready\n");
    EXPECT_TRUE(nochildleft());
}

TEST_F(streamprogram, aheldendingsignalendsit) {
    writescript("slow", "while true; do echo tick; sleep 0.05; done");
    // Must be in place before SIGHUP is sent below, whose default action would end the test
    // process itself.
    platform::holdendings held;
    platform::runoptions options;
    options.owngroup = true;
    options.stoppable = true;
    auto start = steady_clock::now();
    platform::runresult r = platform::streamprogram({"./slow"}, options, [&](std::string_view piece) {
        // Sent once, with the first piece, while the output is still empty. The reader goes on
        // returning true, so the stop can only come from the signal.
        if (output.empty()) ::kill(::getpid(), SIGHUP);
        output.append(piece);
        return true;
    });
    EXPECT_LT(secondssince(start), 20.0);  // the program itself never ends
    EXPECT_TRUE(r.stopped);
    EXPECT_EQ(platform::heldending(), SIGHUP);
    EXPECT_EQ(output.substr(0, 5), "tick\n");
    EXPECT_TRUE(nochildleft());
}

}  // namespace

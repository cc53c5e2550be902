// The terminal's answers about its graphics: picked out of the bytes, the
// keys typed meanwhile left over; and the real terminal on a pseudo
// terminal that answers as a sixel terminal, as kitty, or not at all.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cctype>
#include <regex>
#include <sstream>
#include <string>

#include "platform/picture/terminalimage.h"
#include "platform/terminal/answers.h"
#include "platform/terminal/colours.h"
#include "platform/terminal/ttymodes.h"
#include "platform/terminal/realterminal.h"
#include "platform/terminal/terminal.h"

namespace {

struct answercase {
    const char* name;
    std::string bytes;
    bool attributes, sixel, kitty;
    int cellwidth, cellheight;
    std::string keys, pending;
};

const answercase answercases[] = {
    {"xterm without sixel", "\x1b[?64;1;2;6;9;15;18;21;22c", true, false, false, 0, 0, "", ""},
    {"sixel terminal", "\x1b[?63;1;2;4c", true, true, false, 0, 0, "", ""},
    {"kitty then attributes", "\x1b_Gi=31;OK\x1b\\\x1b[?62;c", true, false, true, 0, 0, "", ""},
    {"kitty refusal", "\x1b_Gi=31;ENOTSUPPORTED:x\x1b\\\x1b[?62;c", true, false, false, 0, 0, "", ""},
    {"cell size", "\x1b[6;18;9t\x1b[?62c", true, false, false, 9, 18, "", ""},
    {"absurd cell size ignored", "\x1b[6;0;9t", false, false, false, 0, 0, "", ""},
    {"keys around the answers", "a\x1b[A\x1b[?63;4cb", true, true, false, 0, 0, "a\x1b[Ab", ""},
    {"answer cut short waits", "\x1b[?63;1", false, false, false, 0, 0, "", "\x1b[?63;1"},
    {"kitty answer cut short waits", "\x1b_Gi=31;O", false, false, false, 0, 0, "", "\x1b_Gi=31;O"},
    {"the attribute 4 is no parameter 14", "\x1b[?62;14c", true, false, false, 0, 0, "", ""},
};

class answers : public ::testing::TestWithParam<answercase> {};

TEST_P(answers, ArePickedOutOfTheBytes) {
    const answercase& c = GetParam();
    std::string pending = c.bytes, keys;
    platform::terminalanswers a;
    platform::takeanswers(pending, a, keys);
    EXPECT_EQ(a.attributes, c.attributes);
    EXPECT_EQ(a.sixel, c.sixel);
    EXPECT_EQ(a.kitty, c.kitty);
    EXPECT_EQ(a.cellwidth, c.cellwidth);
    EXPECT_EQ(a.cellheight, c.cellheight);
    EXPECT_EQ(keys, c.keys);
    EXPECT_EQ(pending, c.pending);
}

INSTANTIATE_TEST_SUITE_P(terminal, answers, ::testing::ValuesIn(answercases), [](const auto& info) {
    std::string name;
    for (char ch : std::string(info.param.name)) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return name;
});

// What the child on the pseudo terminal saw and sent.
struct ptyrun {
    std::string output;  // everything written to the terminal
    std::string report;  // the child's line: form, milliseconds, the key read
};

// The side of the program, in a process of its own started afresh (the
// terminal is made once a process): asks, draws, reads a key and reports.
void ptychild(int report) {
    platform::startconsole();
    platform::terminal& t = platform::realterminal();
    platform::useterminal(&t);
    t.enterfullscreen();
    auto start = std::chrono::steady_clock::now();
    platform::terminalgraphics g = t.graphics();
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    platform::pictureform form = platform::pictureformfor(g);
    platform::picture p;
    p.width = 320;
    p.height = 200;
    p.pixels.assign(320 * 200, 1);
    p.palette[3] = p.palette[4] = p.palette[5] = 255;
    t.drawimage(platform::terminalimage(p, g, form, platform::placeimage(p.width, p.height, g, form)));
    platform::keypress k = t.readkey();
    t.removeimage();
    t.leavefullscreen();
    std::string line = std::to_string(static_cast<int>(form)) + " " + std::to_string(ms.count()) + " " +
                       std::to_string(k.ischaracter('y') ? 1 : 0) + " " + std::to_string(t.keywaiting() ? 1 : 0);
    if (::write(report, line.data(), line.size()) < 0) _exit(2);
    platform::restoremodes();
    _exit(0);
}

// Started as the pseudo terminal's program: the child's part, before the
// tests run.
[[maybe_unused]] const bool childstarted = [] {
    if (const char* fd = std::getenv("KIRALO_PTY_REPORT")) ptychild(std::atoi(fd));
    return true;
}();

// Runs the real terminal on a pseudo terminal of 80x25: it asks about
// graphics, draws a white 320x200 picture and reads one key. The terminal
// side answers the attributes question with `answer` (nothing when empty)
// and types 'y' at once.
ptyrun runonpty(const std::string& answer, const char* term = "xterm-256color") {
    ptyrun run;
    int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    EXPECT_GE(master, 0);
    ::grantpt(master);
    ::unlockpt(master);
    std::string slavename = ::ptsname(master);
    winsize size{};
    size.ws_col = 80;
    size.ws_row = 25;
    int report[2];
    EXPECT_EQ(::pipe(report), 0);
    pid_t child = ::fork();
    if (child == 0) {
        ::close(report[0]);
        ::setsid();
        int slave = ::open(slavename.c_str(), O_RDWR);
        ::ioctl(slave, TIOCSWINSZ, &size);
        ::dup2(slave, 0);
        ::dup2(slave, 1);
        ::close(slave);
        ::setenv("TERM", term, 1);
        ::setenv("LC_ALL", "C.UTF-8", 1);
        for (const char* name : {"TMUX", "STY", "TERM_PROGRAM", "KITTY_WINDOW_ID", "COLORTERM"}) ::unsetenv(name);
        ::setenv("KIRALO_PTY_REPORT", std::to_string(report[1]).c_str(), 1);
        ::execl("/proc/self/exe", "/proc/self/exe", static_cast<char*>(nullptr));
        _exit(3);
    }
    ::close(report[1]);
    // The key is typed with the answer, or after a quiet moment where no
    // question came.
    bool answeredyet = false;
    for (;;) {
        pollfd fd{master, POLLIN, 0};
        int ready = ::poll(&fd, 1, answeredyet ? 5000 : 500);
        if (ready == 0 && !answeredyet) {
            answeredyet = true;
            if (::write(master, "y", 1) < 0) break;
            continue;
        }
        if (ready <= 0) break;
        char buffer[4096];
        ssize_t n = ::read(master, buffer, sizeof buffer);
        if (n <= 0) break;
        run.output.append(buffer, static_cast<std::size_t>(n));
        if (!answeredyet && run.output.find("\x1b[c") != std::string::npos) {
            answeredyet = true;
            std::string typed = answer + "y";
            if (::write(master, typed.data(), typed.size()) < 0) break;
        }
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    char line[128] = {};
    ssize_t got = ::read(report[0], line, sizeof line - 1);
    if (got > 0) run.report.assign(line, static_cast<std::size_t>(got));
    ::close(report[0]);
    ::close(master);
    return run;
}

int field(const std::string& report, int index) {
    std::istringstream in(report);
    int value = -1;
    for (int i = 0; i <= index; ++i) in >> value;
    return value;
}

TEST(terminalquestions, ASixelTerminalGetsASixelImageOfTheBoxsSize) {
    ptyrun run = runonpty("\x1b[?63;1;2;4c");
    EXPECT_EQ(field(run.report, 0), static_cast<int>(platform::pictureform::sixel)) << run.report;
    EXPECT_LT(field(run.report, 1), 100);
    EXPECT_EQ(field(run.report, 2), 1);  // the key after the answer is the key typed
    EXPECT_EQ(field(run.report, 3), 0);  // and nothing of the answer follows it
    std::smatch m;
    ASSERT_TRUE(std::regex_search(run.output, m, std::regex("\x1bP[0-9;]*q\"1;1;([0-9]+);([0-9]+)")));
    EXPECT_EQ(std::stoi(m[2]), 480);  // 24 rows of 20 pixels, the last row kept free
    EXPECT_NEAR(std::stoi(m[1]), 768, 10);
    EXPECT_NE(run.output.find("\x1b\\", m.position(0)), std::string::npos);
}

TEST(terminalquestions, AKittyTerminalGetsAKittyImageDeletedAfterTheKey) {
    ptyrun run = runonpty("\x1b_Gi=31;OK\x1b\\\x1b[?62;c");
    EXPECT_EQ(field(run.report, 0), static_cast<int>(platform::pictureform::kitty)) << run.report;
    EXPECT_EQ(field(run.report, 2), 1);
    EXPECT_EQ(field(run.report, 3), 0);
    std::size_t image = run.output.find("\x1b_Ga=T");
    ASSERT_NE(image, std::string::npos) << run.output.substr(0, 200);
    EXPECT_NE(run.output.find("\x1b_Ga=d\x1b\\", image), std::string::npos);
}

TEST(terminalquestions, ATerminalThatAnswersNothingGetsSymbolsWithinTheWait) {
    ptyrun run = runonpty("");
    EXPECT_EQ(field(run.report, 0), static_cast<int>(platform::pictureform::symbols)) << run.report;
    EXPECT_GE(field(run.report, 1), 90);
    EXPECT_LE(field(run.report, 1), 150);
    EXPECT_EQ(field(run.report, 2), 1);
    EXPECT_EQ(run.output.find("\x1bP"), std::string::npos);
    EXPECT_NE(run.output.find("48;5;231m "), std::string::npos);  // white of the 256 colours TERM names
}

TEST(terminalquestions, TerminalsByNameInsideAMultiplexer) {
    EXPECT_TRUE(platform::kindofterminal("tmux-256color").multiplexer);
    EXPECT_TRUE(platform::kindofterminal("screen.xterm-256color").multiplexer);
    EXPECT_FALSE(platform::kindofterminal("xterm-256color").multiplexer);
}

TEST(terminalquestions, InsideTmuxNothingIsAskedAndSymbolsAreDrawn) {
    ptyrun run = runonpty("", "tmux-256color");
    EXPECT_EQ(field(run.report, 0), static_cast<int>(platform::pictureform::symbols)) << run.report;
    EXPECT_LT(field(run.report, 1), 20);
    EXPECT_EQ(run.output.find("\x1b[c"), std::string::npos);
    EXPECT_EQ(run.output.find("\x1b_G"), std::string::npos);
    EXPECT_NE(run.output.find("48;5;231m "), std::string::npos);
}

}  // namespace

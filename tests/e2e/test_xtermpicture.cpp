// The real program in a real terminal that shows pixels: xterm as a VT340
// on a private X display. F6 draws the snapshot as a sixel image in the
// terminal's own window, and a key brings the list back as it was.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "support/gamedata.h"
#include "support/pngwriter.h"
#include "support/tempfolder.h"
#include "support/xserver.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr const char* title = "kiralo-sixel-test";

bool installed(const char* program) {
    return std::system(("command -v " + std::string(program) + " > /dev/null 2>&1").c_str()) == 0;
}

// How many pixels of the window are pure red (the snapshot's colour), and
// how many the list's blue background.
struct windowcount {
    long red = 0, blue = 0, all = 0;
};

windowcount counted(const windowimage& shot) {
    windowcount c;
    for (std::uint32_t p : shot.pixels) {
        int r = static_cast<int>(p >> 16 & 0xFF), g = static_cast<int>(p >> 8 & 0xFF), b = static_cast<int>(p & 0xFF);
        c.red += r > 200 && g < 50 && b < 50;
        c.blue += r < 50 && g < 50 && b > 120;
    }
    c.all = static_cast<long>(shot.pixels.size());
    return c;
}

// Waits until the window's pixels pass the test; else the last count,
// nothing while there is no window.
std::optional<windowcount> waitforwindow(const std::string& display, const std::function<bool(const windowcount&)>& test) {
    std::optional<windowimage> shot =
        waitforshot(display, title, [&](const windowimage& taken) { return test(counted(taken)); });
    if (!shot) return std::nullopt;
    return counted(*shot);
}

void press(const std::string& display, const std::string& key) {
    std::string command = "DISPLAY=" + display + " xdotool search --name " + title +
                          " windowfocus --sync mousemove --window %1 40 40 key " + key + " > /dev/null 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
}

TEST(xtermpicture, F6DrawsTheSnapshotInSixelsAndAKeyBringsTheListBack) {
    if (!haveXvfb() || !installed("xterm") || !installed("xdotool"))
        GTEST_SKIP() << "Xvfb, xterm or xdotool is not installed";
    xserver x;
    ASSERT_TRUE(x.running());
    tempfolder folder;
    writebytes("kiralo.ini", gamedata::inifile({{"pacman", "Pac-Man"}}));
    fs::create_directory("snap");
    writebytes("snap/pacman.png", pngfile(320, 240, [](int, int) { return 0xFF0000u; }));
    // An emulator that answers no question: no folders of its own to follow.
    writebytes("mame", "#!/bin/sh\nexit 1\n");
    fs::permissions("mame", fs::perms::owner_all);

    std::string display = "DISPLAY=" + x.display();
    std::vector<std::string> words = {"xterm", "-ti", "vt340", "-geometry", "80x25", "-T", title,
                                      "-xrm", "XTerm*allowTitleOps: false", "-e", KIRALO_BINARY};
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    std::vector<char*> env;
    for (char** e = environ; *e; ++e)
        if (std::string(*e).rfind("DISPLAY=", 0) != 0) env.push_back(*e);
    env.push_back(display.data());
    env.push_back(nullptr);
    pid_t xterm = 0;
    ASSERT_EQ(::posix_spawnp(&xterm, "xterm", nullptr, nullptr, argv.data(), env.data()), 0);

    auto listshown = [](const windowcount& c) { return c.blue > c.all / 4 && c.red < c.all / 4; };
    std::optional<windowcount> list = waitforwindow(x.display(), listshown);
    ASSERT_TRUE(list && listshown(*list)) << "the list never showed in xterm";
    press(x.display(), "F6");
    // 320 x 240 at 4:3 fills most of the 80x25 window.
    auto pictureshown = [](const windowcount& c) { return c.red > c.all / 2; };
    std::optional<windowcount> picture = waitforwindow(x.display(), pictureshown);
    ASSERT_TRUE(picture);
    EXPECT_GT(picture->red, picture->all / 2) << picture->red << " red pixels of " << picture->all;
    press(x.display(), "x");
    std::optional<windowcount> back = waitforwindow(x.display(), listshown);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->red, list->red) << "the picture stays after the key";
    EXPECT_EQ(back->blue, list->blue) << "the list is not as it was";
    press(x.display(), "Escape");
    int status = 0;
    for (int wait = 0; wait < 200 && ::waitpid(xterm, &status, WNOHANG) == 0; ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    if (::waitpid(xterm, &status, WNOHANG) == 0) {
        ::kill(xterm, SIGKILL);
        ::waitpid(xterm, &status, 0);
        ADD_FAILURE() << "xterm did not end with the program";
    }
}

}  // namespace

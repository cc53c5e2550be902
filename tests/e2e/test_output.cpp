// What the program sends the terminal: the drawing before a wait goes out
// at the wait, only the cells that changed; a key that changes nothing
// sends nothing; what is drawn before a program runs stands while it runs.
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "support/gamedata.h"
#include "support/tempfolder.h"
#include "support/tmuxsession.h"

namespace {

namespace fs = std::filesystem;

// The program on a pseudo terminal of 80x25 whose output the test reads.
class ptyprogram {
public:
    explicit ptyprogram(const fs::path& folder) {
        winsize size{};
        size.ws_col = 80;
        size.ws_row = 25;
        pid = ::forkpty(&master, nullptr, nullptr, &size);
        if (pid == 0) {
            if (::chdir(folder.c_str()) != 0) ::_exit(126);
            ::setenv("TERM", "xterm-256color", 1);
            ::unsetenv("DISPLAY");
            ::execl(KIRALO_BINARY, "kiralo", static_cast<char*>(nullptr));
            ::_exit(127);
        }
    }
    ~ptyprogram() {
        if (pid > 0) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
        if (master >= 0) ::close(master);
    }
    // Everything that arrives until the terminal stays quiet for the time.
    std::string readuntilquiet(int quiet = 300) {
        std::string out;
        for (;;) {
            pollfd p{master, POLLIN, 0};
            if (::poll(&p, 1, quiet) <= 0) return out;
            char buffer[8192];
            ssize_t n = ::read(master, buffer, sizeof buffer);
            if (n <= 0) return out;
            out.append(buffer, static_cast<std::size_t>(n));
        }
    }
    void send(std::string_view keys) { ASSERT_EQ(::write(master, keys.data(), keys.size()), static_cast<ssize_t>(keys.size())); }

private:
    pid_t pid = -1;
    int master = -1;
};

constexpr const char *down = "\x1b[B", *up = "\x1b[A", *pgdn = "\x1b[6~";

TEST(output, AKeyThatChangesNothingSendsNothingAndAMoveSendsOnlyWhatChanged) {
    tempfolder folder;
    std::vector<gamedata::gameentry> games;
    for (int i = 0; i < 40; ++i) games.push_back({"g" + std::to_string(100 + i), "Game Number " + std::to_string(100 + i)});
    writebytes("kiralo.ini", gamedata::inifile(games, "0y0n01"));
    ptyprogram p(fs::current_path());
    std::string first = p.readuntilquiet(500);
    ASSERT_NE(first.find("Game Number 100"), std::string::npos) << first;

    // PgDn past the end: the last page, the bar on the last game.
    p.send(std::string(pgdn) + pgdn + pgdn);
    std::string paged = p.readuntilquiet();
    ASSERT_NE(paged.find("Game Number 139"), std::string::npos) << paged;
    // At the end of the list PgDn and Down change nothing.
    p.send(pgdn);
    EXPECT_EQ(p.readuntilquiet(), "");
    p.send(down);
    EXPECT_EQ(p.readuntilquiet(), "");
    // Up moves the bar by one row: the two rows' colours, the title bar and
    // the counter, far less than the screen.
    p.send(up);
    std::string moved = p.readuntilquiet();
    EXPECT_FALSE(moved.empty());
    EXPECT_LT(moved.size(), 400u) << moved.size();
    EXPECT_LT(moved.size() * 8, first.size());
    p.send("\x1b");
}

// Clearing a stored high score runs the archiver; "Please Wait" stands on
// the screen while it runs.
TEST(output, PleaseWaitStandsWhileTheArchiverRuns) {
    tmuxsession s;
    gamedata::gameentry pacman{"pacman", "Pac-Man"};
    pacman.codes[3] = 'y';  // stored in zip archives
    writebytes(s.folder() / "kiralo.ini", gamedata::inifile({pacman}, "0y0n01"));
    fs::create_directory(s.folder() / "hi");
    fs::create_directory(s.folder() / "cfg");
    writebytes(s.folder() / "hi" / "pacman.hi", "scores");
    ASSERT_EQ(std::system(("cd '" + (s.folder() / "hi").string() + "' && zip -q hi.zip pacman.hi && rm pacman.hi").c_str()), 0);
    fs::path bin = s.folder() / "slowbin";
    fs::create_directory(bin);
    writebytes(bin / "zip", "#!/bin/sh\nsleep 2\nexec /usr/bin/zip \"$@\"\n");
    fs::permissions(bin / "zip", fs::perms::owner_all);
    s.start(KIRALO_BINARY, {}, {"PATH=" + bin.string() + ":/usr/bin:/bin"});
    ASSERT_TRUE(s.waitfor("Pac-Man")) << s.screentext();
    s.press("F4");
    ASSERT_TRUE(s.waitfor("(Y/N)")) << s.screentext();
    s.type("y");
    EXPECT_TRUE(s.waitfor("Please Wait", 1500)) << s.screentext();
    ASSERT_TRUE(s.waitfor("Configuration", 10000)) << s.screentext();
    s.type("n");
    ASSERT_TRUE(s.waitfor("Pac-Man")) << s.screentext();
    s.press("Escape");
    EXPECT_EQ(s.waitforexit(), 0);
}

}  // namespace

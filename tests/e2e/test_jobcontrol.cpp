// Job control on a real terminal: a stop gives the shell its terminal back
// as it was; going on sets the full screen up again, redraws it, and drops
// the keys typed meanwhile (they were meant for the shell).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "support/gamedata.h"
#include "support/processstate.h"
#include "support/tempfolder.h"
#include "support/tmuxsession.h"

namespace {

namespace fs = std::filesystem;

bool waitforstate(int pid, char state) {
    for (int wait = 0; wait < 200; ++wait) {
        if (processstate(pid) == state) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

bool waitforpane(tmuxsession& s, const std::string& format, const std::string& value) {
    for (int wait = 0; wait < 200; ++wait) {
        if (s.pane(format) == value) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

// The terminal's settings as another program sees them now.
std::string ttysettings(tmuxsession& s) {
    std::string command = "stty -a -F " + s.pane("#{pane_tty}") + " 2>&1";
    std::string out;
    if (std::FILE* p = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, p)) > 0) out.append(buffer, n);
        ::pclose(p);
    }
    return out;
}

bool cooked(const std::string& settings) {
    return settings.find(" icanon") != std::string::npos && settings.find(" echo ") != std::string::npos &&
           settings.find("-icanon") == std::string::npos;
}

void signal(int pid, const char* name) {
    ASSERT_EQ(std::system(("kill -" + std::string(name) + " " + std::to_string(pid)).c_str()), 0);
}

class jobcontrol : public ::testing::Test {
protected:
    void SetUp() override {
        writebytes(s.folder() / "kiralo.ini",
                   gamedata::inifile({{"galaga", "Galaga"}, {"pacman", "Pac-Man"}, {"xevious", "Xevious"}}, "0y0n01"));
    }
    tmuxsession s;
};

// A stop nobody announced (SIGSTOP cannot be caught): the keys typed while
// it lasted are dropped, and whatever else wrote on the terminal meanwhile
// is drawn over.
TEST_F(jobcontrol, ContinueRedrawsAndDropsTheKeysTypedWhileStopped) {
    s.start();
    ASSERT_TRUE(s.waitfor("Xevious")) << s.screentext();
    std::string before = s.settledscreen();
    int pid = s.programpid();
    ASSERT_GT(pid, 0);

    signal(pid, "STOP");
    ASSERT_TRUE(waitforstate(pid, 'T'));
    // Keys that would add a game, move the bar and start a game.
    s.press("IC");
    s.press("Down");
    s.press("Enter");
    std::ofstream(s.pane("#{pane_tty}")) << "\x1b[2J\x1b[Hsomething else wrote here";
    ASSERT_TRUE(s.waitfor("something else wrote here")) << s.screentext();
    signal(pid, "CONT");
    ASSERT_TRUE(s.waitfor("Xevious")) << s.screentext();
    EXPECT_EQ(s.settledscreen(), before);

    // The keyboard works as before.
    s.press("Down");
    EXPECT_NE(s.settledscreen(), before);
    s.press("Escape");
    EXPECT_EQ(s.waitforexit(), 0);
    EXPECT_EQ(s.modesafter(), s.modesbefore());
}

// The program started from a shell with job control, once it shows the
// text; its process id.
int startinshell(tmuxsession& s, const std::string& shown = "Xevious") {
    s.start("/bin/bash", {"--norc", "--noprofile", "-i"}, {"PS1=$ ", "HISTFILE=/dev/null", "PATH=/usr/bin:/bin"});
    if (!s.waitfor("$")) return -1;
    s.type(std::string("'") + KIRALO_BINARY + "'");
    s.press("Enter");
    if (!s.waitfor(shown)) return -1;
    int shell = s.programpid();
    std::ifstream children("/proc/" + std::to_string(shell) + "/task/" + std::to_string(shell) + "/children");
    int pid = -1;
    children >> pid;
    return pid;
}

// SIGTSTP from outside, then fg: the shell has the normal screen and its
// keyboard meanwhile; fg brings the full screen back in raw mode.
TEST_F(jobcontrol, TstpGivesTheShellItsTerminalAndFgRedraws) {
    int pid = startinshell(s);
    ASSERT_GT(pid, 0) << s.screentext();
    std::string before = s.settledscreen();
    signal(pid, "TSTP");
    ASSERT_TRUE(waitforstate(pid, 'T'));
    ASSERT_TRUE(s.waitfor("Stopped")) << s.screentext();
    EXPECT_EQ(s.pane("#{alternate_on}"), "0");
    // The shell reads and echoes a line as ever.
    s.type("echo sh$((6*7))");
    s.press("Enter");
    EXPECT_TRUE(s.waitfor("sh42")) << s.screentext();
    s.type("fg");
    s.press("Enter");
    ASSERT_TRUE(waitforpane(s, "#{alternate_on}", "1")) << s.screentext();
    ASSERT_TRUE(s.waitfor("Xevious")) << s.screentext();
    EXPECT_EQ(s.settledscreen(), before);
    EXPECT_FALSE(cooked(ttysettings(s))) << ttysettings(s);
    s.press("Escape");
    ASSERT_TRUE(waitforpane(s, "#{alternate_on}", "0")) << s.screentext();
    s.type("exit");
    s.press("Enter");
    EXPECT_TRUE(s.waitforexit().has_value());
    EXPECT_EQ(s.modesafter(), s.modesbefore());
}

// Ctrl+Z in a shell with job control, then fg.
TEST_F(jobcontrol, CtrlZSuspendsAndFgComesBackToTheSameScreen) {
    ASSERT_GT(startinshell(s), 0) << s.screentext();
    std::string before = s.settledscreen();

    s.press("C-z");
    ASSERT_TRUE(s.waitfor("Stopped")) << s.screentext();
    EXPECT_EQ(s.pane("#{alternate_on}"), "0");
    EXPECT_EQ(s.screentext().find("Xevious"), std::string::npos) << s.screentext();

    s.type("fg");
    s.press("Enter");
    ASSERT_TRUE(waitforpane(s, "#{alternate_on}", "1")) << s.screentext();
    ASSERT_TRUE(s.waitfor("Xevious")) << s.screentext();
    EXPECT_EQ(s.settledscreen(), before);

    s.press("Escape");
    ASSERT_TRUE(waitforpane(s, "#{alternate_on}", "0")) << s.screentext();
    s.type("exit");
    s.press("Enter");
    EXPECT_TRUE(s.waitforexit().has_value());
    EXPECT_EQ(s.modesafter(), s.modesbefore());
}

// A game whose emulator reads a line from the terminal: it runs in a
// process group of its own, which holds the terminal while it runs.
class jobcontrolrun : public ::testing::Test {
protected:
    void SetUp() override {
        gamedata::gameentry pacman{"pacman", "Pac-Man"};
        writebytes(s.folder() / "kiralo.ini", gamedata::inifile({pacman}, "0y0n01"));
        fs::create_directories(s.folder() / "roms");
        writebytes(s.folder() / "roms/pacman.zip", "");
        writebytes(s.folder() / "mame", "#!/bin/sh\ncase \"$1\" in -*) exit 0;; esac\n"
                                        "echo 'emulator asks'\nread answer\necho \"$answer\" > emu.answer\n");
        fs::permissions(s.folder() / "mame", fs::perms::owner_all);
    }
    bool answered(const std::string& answer) {
        for (int wait = 0; wait < 200; ++wait) {
            if (readbytes(s.folder() / "emu.answer") == answer + "\n") return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }
    tmuxsession s;
};

TEST_F(jobcontrolrun, TheEmulatorReadsTheTerminal) {
    s.start(KIRALO_BINARY, {}, {"PATH=/usr/bin:/bin"});
    ASSERT_TRUE(s.waitfor("Pac-Man")) << s.screentext();
    s.press("Enter");
    ASSERT_TRUE(s.waitfor("emulator asks")) << s.screentext();
    s.type("yes");
    s.press("Enter");
    EXPECT_TRUE(answered("yes")) << s.screentext();
    ASSERT_TRUE(s.waitfor("Pac-Man")) << s.screentext();
    s.press("Escape");
    EXPECT_EQ(s.waitforexit(), 0);
    EXPECT_EQ(s.modesafter(), s.modesbefore());
}

// Ctrl+Z while the emulator runs stops it and KIRALO: the shell has its
// terminal; fg gives it back to the emulator, which goes on reading.
TEST_F(jobcontrolrun, CtrlZStopsTheRunAndFgGoesOnWithTheEmulator) {
    ASSERT_GT(startinshell(s, "Pac-Man"), 0) << s.screentext();
    s.press("Enter");
    ASSERT_TRUE(s.waitfor("emulator asks")) << s.screentext();
    s.press("C-z");
    ASSERT_TRUE(s.waitfor("Stopped")) << s.screentext();
    s.type("echo sh$((6*7))");
    s.press("Enter");
    EXPECT_TRUE(s.waitfor("sh42")) << s.screentext();
    s.type("fg");
    s.press("Enter");
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    s.type("again");
    s.press("Enter");
    EXPECT_TRUE(answered("again")) << s.screentext();
    ASSERT_TRUE(s.waitfor("Pac-Man")) << s.screentext();
    s.press("Escape");
    ASSERT_TRUE(waitforpane(s, "#{alternate_on}", "0")) << s.screentext();
    s.type("exit");
    s.press("Enter");
    EXPECT_TRUE(s.waitforexit().has_value());
    EXPECT_EQ(s.modesafter(), s.modesbefore());
}

}  // namespace

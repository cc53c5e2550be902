// The program on a real terminal (tmux, 80x25): the console prompt, the
// full screen, its characters and colours, and the terminal left behind.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "support/gamedata.h"
#include "support/tempfolder.h"
#include "support/tmuxsession.h"
#include "version.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* prompt = "(E)xit back to DOS";

bool missing(const std::string& screen, const char* text) { return screen.find(text) == std::string::npos; }

TEST(terminal, MissingFileExitEndsWithStatusOneAndItsText) {
    tmuxsession s;
    s.start();
    ASSERT_TRUE(s.waitfor(prompt)) << s.screentext();
    std::string screen = s.screentext();
    EXPECT_FALSE(missing(screen, "Can't open KIRALO.INI! File is missing or broken...."));
    EXPECT_FALSE(missing(screen, "  (C)reate a New File"));
    s.type("e");
    EXPECT_EQ(s.waitforexit(), 1);
    EXPECT_TRUE(s.waitfor("Okay, exiting. Please read documentation.")) << s.screentext();
    EXPECT_FALSE(fs::exists(s.folder() / "kiralo.ini"));
    EXPECT_EQ(s.modesafter(), s.modesbefore());
}

TEST(terminal, ArrowAndFunctionKeysAtThePromptChooseNothing) {
    tmuxsession s;
    s.start();
    ASSERT_TRUE(s.waitfor(prompt));
    s.press("Up");
    s.press("F5");
    s.press("M-e");
    EXPECT_FALSE(s.waitforexit(400).has_value());
    EXPECT_FALSE(fs::exists(s.folder() / "kiralo.ini"));
    s.type("E");
    EXPECT_EQ(s.waitforexit(), 1);
}

TEST(terminal, CreateMakesAnEmptyFileAndGoesOnToTheFullScreen) {
    tmuxsession s;
    s.start();
    ASSERT_TRUE(s.waitfor(prompt));
    s.type("c");
    ASSERT_TRUE(s.waitfor("─")) << s.screentext();
    EXPECT_TRUE(fs::exists(s.folder() / "kiralo.ini"));
    EXPECT_EQ(fs::file_size(s.folder() / "kiralo.ini"), 0u);
    EXPECT_EQ(s.pane("#{alternate_on}"), "1");
    EXPECT_FALSE(s.waitforexit(200).has_value());

    s.press("Escape");
    EXPECT_EQ(s.waitforexit(), 0);
    // The closing lines stand on the normal screen, under the prompt.
    EXPECT_EQ(s.pane("#{alternate_on}"), "0");
    EXPECT_EQ(s.pane("#{cursor_flag}"), "1");
    std::string screen = s.screentext();
    EXPECT_FALSE(missing(screen, KIRALO_VERSION)) << screen;
    EXPECT_FALSE(missing(screen, prompt));
    EXPECT_EQ(s.modesafter(), s.modesbefore());
}

TEST(terminal, FramesArriveAsBoxDrawingInTheSchemeColours) {
    tmuxsession s;
    writebytes(s.folder() / "kiralo.ini", "");
    s.start();
    // A whole screen may reach the terminal in several pieces: wait for each
    // frame character rather than reading the screen once.
    for (const char* frame : {"┌", "┐", "─", "│", "└", "┘"})
        EXPECT_TRUE(s.waitfor(frame)) << frame << "\n" << s.screentext();
    // Row 0 is the title bar in scheme attribute 1 (0x20: black on green).
    cellstyle title = s.style(0, 0);
    EXPECT_EQ(title.fg, 30);
    EXPECT_EQ(title.bg, 42);
    EXPECT_FALSE(title.blink);
    // The list frame in scheme attribute 2 (0x1E: yellow on blue).
    cellstyle frame = s.style(0, 1);
    EXPECT_EQ(frame.character, "┌");
    EXPECT_EQ(frame.fg, 93);
    EXPECT_EQ(frame.bg, 44);
    s.press("Escape");
    EXPECT_EQ(s.waitforexit(), 0);
}

TEST(terminal, BlinkingAttributeArrivesAsBlinkNotBrightBackground) {
    tmuxsession s;
    writebytes(s.folder() / "kiralo.ini", "");
    s.start();
    ASSERT_TRUE(s.waitfor("─"));
    // The front-end options: switch blinking markers on; the lit choice of
    // the line being edited is then scheme attribute 8 (0xCE).
    s.press("F7");
    ASSERT_TRUE(s.waitfor("Flashing")) << s.screentext();
    s.press("Down");
    s.press("Left");
    bool found = false;
    for (int tries = 0; tries < 1000 && !found; ++tries) {
        std::string coloured = s.colouredscreen();
        found = coloured.find("\x1b[5m") != std::string::npos;
        if (!found) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ASSERT_TRUE(found) << s.screentext();
    bool blinkcell = false;
    for (int row = 0; row < 25 && !blinkcell; ++row)
        for (int column = 0; column < 80 && !blinkcell; ++column) {
            cellstyle c = s.style(column, row);
            if (c.blink) {
                blinkcell = true;
                EXPECT_EQ(c.fg, 93);
                EXPECT_EQ(c.bg, 41);  // red, not a bright background
            }
        }
    EXPECT_TRUE(blinkcell);
}

class endingsignal : public ::testing::TestWithParam<int> {};

TEST_P(endingsignal, RestoresTheTerminalThenEndsByTheSignal) {
    int sig = GetParam();
    tmuxsession s;
    writebytes(s.folder() / "kiralo.ini", "");
    s.start();
    ASSERT_TRUE(s.waitfor("─"));
    ASSERT_EQ(s.pane("#{alternate_on}"), "1");
    int pid = s.programpid();
    ASSERT_GT(pid, 0);
    std::system(("kill -" + std::to_string(sig) + " " + std::to_string(pid)).c_str());
    EXPECT_EQ(s.waitforexit(), 128 + sig);
    EXPECT_EQ(s.pane("#{alternate_on}"), "0");
    EXPECT_EQ(s.pane("#{cursor_flag}"), "1");
    EXPECT_EQ(s.modesafter(), s.modesbefore());
}

// TERM, HUP, and two crashes (SEGV, ABRT).
INSTANTIATE_TEST_SUITE_P(terminal, endingsignal, ::testing::Values(15, 1, 11, 6));

TEST(terminal, ResizeShowsTheNoticeAndRedrawsWhenLargeEnough) {
    tmuxsession s;
    writebytes(s.folder() / "kiralo.ini", "");
    s.start();
    ASSERT_TRUE(s.waitfor("─"));
    s.resize(70, 20);
    EXPECT_TRUE(s.waitfor("KIRALO needs a terminal of at least 80x24")) << s.screentext();
    EXPECT_TRUE(s.waitfor("70x20"));
    s.resize(80, 25);
    EXPECT_TRUE(s.waitfor("┌")) << s.screentext();
    EXPECT_TRUE(missing(s.screentext(), "KIRALO needs"));
    s.press("Escape");
    EXPECT_EQ(s.waitforexit(), 0);
}

// In a terminal that shows blinking text steady (kitty here, known by its
// environment) the front-end blinks the marker itself: its text comes and
// goes at about 2 Hz, and no blink attribute is sent.
TEST(terminal, TheMarkerBlinksByItselfWhereTheTerminalCannot) {
    tmuxsession s;
    writebytes(s.folder() / "kiralo.ini", "");
    s.start(KIRALO_BINARY, {}, {"KITTY_WINDOW_ID=1"});
    ASSERT_TRUE(s.waitfor("\u2500"));
    s.press("F7");
    ASSERT_TRUE(s.waitfor("Flashing")) << s.screentext();
    // The marker stands on the chosen colour scheme "1" at column 24 of row 7.
    bool shown = false, hidden = false;
    for (int tries = 0; tries < 400 && !(shown && hidden); ++tries) {
        cellstyle c = s.style(24, 7);
        EXPECT_FALSE(c.blink);
        if (c.bg == 41 && c.fg == 93) shown = true;
        if (c.bg == 41 && c.fg == 31) hidden = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
    EXPECT_TRUE(shown);
    EXPECT_TRUE(hidden);
    s.press("Escape");
    s.press("Escape");
    EXPECT_EQ(s.waitforexit(), 0);
}

TEST(terminal, KeysDoNothingWhileTheSizeNoticeStands) {
    tmuxsession s;
    writebytes(s.folder() / "kiralo.ini", gamedata::inifile({{"first", "First Game"}, {"second", "Second Game"}}));
    s.start();
    ASSERT_TRUE(s.waitfor("0001/0002")) << s.screentext();
    s.resize(70, 20);
    ASSERT_TRUE(s.waitfor("KIRALO needs a terminal of at least 80x24")) << s.screentext();
    s.press("Down");
    s.press("Delete");
    s.type("y");
    s.press("F1");
    s.resize(80, 25);
    EXPECT_TRUE(s.waitfor("0001/0002")) << s.screentext();
    EXPECT_TRUE(missing(s.screentext(), "PRESS ANY KEY"));
    s.press("Escape");
    EXPECT_EQ(s.waitforexit(), 0);
    EXPECT_EQ(readbytes(s.folder() / "kiralo.ini"),
              gamedata::inifile({{"first", "First Game"}, {"second", "Second Game"}}));
}

// Availability shows on every page, not only on the first screen.
TEST(terminal, GamesBeyondTheFirstScreenShowWhetherTheyAreThere) {
    tmuxsession s;
    std::vector<gamedata::gameentry> list;
    fs::create_directory(s.folder() / "roms");
    for (int i = 0; i < 30; ++i) {
        char name[8], title[16];
        std::snprintf(name, sizeof name, "g%02d", i);
        std::snprintf(title, sizeof title, "Game %02d", i);
        list.push_back({name, title});
        if (i != 3 && i != 27) writebytes(s.folder() / "roms" / (std::string(name) + ".zip"), "");
    }
    writebytes(s.folder() / "kiralo.ini", gamedata::inifile(list));
    s.start();
    ASSERT_TRUE(s.waitfor("0001/0030")) << s.screentext();
    s.press("PageDown");
    ASSERT_TRUE(s.waitfor("Game 29")) << s.screentext();
    std::vector<std::string> rows = s.screen();
    auto rowof = [&](const char* title) {
        for (std::size_t r = 0; r < rows.size(); ++r)
            if (rows[r].find(title) != std::string::npos) return static_cast<int>(r);
        return -1;
    };
    int present = rowof("Game 26"), absent = rowof("Game 27");
    ASSERT_GE(present, 0) << s.screentext();
    ASSERT_GE(absent, 0) << s.screentext();
    int column = static_cast<int>(rows[absent].find("Game 27"));
    EXPECT_NE(s.style(column, absent).fg, s.style(column, present).fg) << s.colouredscreen();
    EXPECT_EQ(s.style(column, rowof("Game 28")).fg, s.style(column, present).fg) << s.colouredscreen();
    s.press("Escape");
    EXPECT_EQ(s.waitforexit(), 0);
}

}  // namespace

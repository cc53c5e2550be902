// The program on terminals of different kinds and settings (tmux, 80x25):
// what it draws with, and what it refuses.
#include <gtest/gtest.h>

#include <chrono>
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

TEST(terminalkinds, ADumbTerminalIsToldItCannotShowTheScreen) {
    tmuxsession s;
    writebytes(s.folder() / "kiralo.ini", "");
    s.start(KIRALO_BINARY, {}, {"TERM=dumb"});
    EXPECT_EQ(s.waitforexit(), 1);
    std::string screen = s.screentext();
    EXPECT_NE(screen.find("KIRALO cannot show its screen on this terminal (TERM=dumb)"), std::string::npos) << screen;
    EXPECT_EQ(screen.find("─"), std::string::npos) << screen;
    // Nothing was started: no backup of the database.
    EXPECT_FALSE(fs::exists(s.folder() / "kirini.bak"));
    EXPECT_EQ(s.modesafter(), s.modesbefore());
}

TEST(terminalkinds, TrueColourTerminalsGetTheVgaPalette) {
    tmuxsession s;
    writebytes(s.folder() / "kiralo.ini", "");
    s.start(KIRALO_BINARY, {}, {"COLORTERM=truecolor"});
    ASSERT_TRUE(s.waitfor("0000/0000")) << s.screentext();
    std::vector<std::vector<cellstyle>> cells = cellstyles(s.settledscreen());
    ASSERT_GE(cells.size(), 2u);
    ASSERT_GE(cells[1].size(), 1u);
    // The title bar: black on green; the list frame: yellow on blue.
    EXPECT_EQ(cells[0][0].fgrgb, 0x000000);
    EXPECT_EQ(cells[0][0].bgrgb, 0x00AA00);
    EXPECT_EQ(cells[1][0].character, "┌");
    EXPECT_EQ(cells[1][0].fgrgb, 0xFFFF55);
    EXPECT_EQ(cells[1][0].bgrgb, 0x0000AA);
    EXPECT_FALSE(cells[1][0].bold);
    s.press("Escape");
    EXPECT_EQ(s.waitforexit(), 0);
}

TEST(terminalkinds, OtherTerminalsGetTheSixteenStandardColours) {
    tmuxsession s;
    writebytes(s.folder() / "kiralo.ini", "");
    s.start(KIRALO_BINARY, {}, {"COLORTERM="});
    ASSERT_TRUE(s.waitfor("0000/0000")) << s.screentext();
    cellstyle frame = cellstyles(s.settledscreen())[1][0];
    EXPECT_EQ(frame.fgrgb, -1);
    EXPECT_EQ(frame.fg, 93);
    EXPECT_EQ(frame.bg, 44);
    s.press("Escape");
    EXPECT_EQ(s.waitforexit(), 0);
}

// Outside UTF-8 the frames come in the terminal's own line-drawing set
// (tmux-256color: shift out, then the VT100 letters, which tmux keeps as
// they came), titles in their nearest ASCII, and no byte of UTF-8.
TEST(terminalkinds, ACLocaleDrawsFramesWithTheTerminalsLineDrawingSet) {
    tmuxsession s;
    writebytes(s.folder() / "kiralo.ini", gamedata::inifile({{"cafe", "Caf\x82 Racer"}}));
    s.start(KIRALO_BINARY, {}, {"LC_ALL=C"});
    ASSERT_TRUE(s.waitfor("Cafe Racer")) << s.screentext();
    ASSERT_TRUE(s.waitfor("F1 - Help")) << s.screentext();
    std::string coloured = s.settledscreen();
    EXPECT_NE(coloured.find("\x0elqqqqqqqqqq"), std::string::npos) << coloured;
    std::string screen = s.screentext();
    EXPECT_EQ(screen.find("\xc3"), std::string::npos) << screen;  // no "â" nor any other UTF-8
    EXPECT_EQ(screen.find("\xe2"), std::string::npos) << screen;
    EXPECT_NE(screen.find("KIRALO v" KIRALO_VERSION), std::string::npos) << screen;
    s.press("Escape");
    EXPECT_EQ(s.waitforexit(), 0);
    EXPECT_EQ(s.modesafter(), s.modesbefore());
}

TEST(terminalkinds, ACLocaleOnATerminalWithoutLineDrawingGetsAsciiFrames) {
    tmuxsession s;
    writebytes(s.folder() / "kiralo.ini", gamedata::inifile({{"cafe", "Caf\x82 Racer"}}));
    s.start(KIRALO_BINARY, {},
            {"LC_ALL=C", "TERM=kiralo-unknown", "TERMINFO=/nonexistent", "TERMINFO_DIRS=/nonexistent"});
    ASSERT_TRUE(s.waitfor("Cafe Racer")) << s.screentext();
    ASSERT_TRUE(s.waitfor("F1 - Help")) << s.screentext();
    std::vector<std::string> rows = s.screen();
    EXPECT_EQ(rows[1], "+--------------------------------------++--------------------------------------+");
    EXPECT_EQ(rows[2].substr(0, 1), "|");
    EXPECT_EQ(s.screentext().find("\xe2"), std::string::npos);
    s.press("Escape");
    EXPECT_EQ(s.waitforexit(), 0);
}

// A Latin-1 terminal sends an e acute as the one byte 0xE9: in the title
// it is the code page's e acute, saved as such.
TEST(terminalkinds, ALatin1LocaleTypesItsLettersIntoTheDialogs) {
    tmuxsession s;
    writebytes(s.folder() / "kiralo.ini", "");
    s.start(KIRALO_BINARY, {}, {"LC_ALL=fr_FR.ISO-8859-1"});
    ASSERT_TRUE(s.waitfor("0000/0000")) << s.screentext();
    s.press("IC");
    ASSERT_TRUE(s.waitfor("Add New Game")) << s.screentext();
    for (const char* field : {"cafe", "", "", ""}) {
        s.type(field);
        s.press("Enter");
    }
    s.typebytes("Caf\xe9 \xdc" "ber");
    s.press("Enter");
    ASSERT_TRUE(s.waitfor("0001/0001")) << s.screentext();
    s.press("Escape");
    EXPECT_EQ(s.waitforexit(), 0);
    std::string saved = readbytes(s.folder() / "kiralo.ini");
    EXPECT_NE(saved.find("Caf\x82 \x9a" "ber"), std::string::npos) << saved;
}

TEST(terminalkinds, WithoutAnyLocaleVariableTheScreenIsUtf8) {
    tmuxsession s;
    writebytes(s.folder() / "kiralo.ini", gamedata::inifile({{"cafe", "Caf\x82 Racer"}}));
    s.start(KIRALO_BINARY, {}, {"LC_ALL=", "LC_CTYPE=", "LANG="});
    ASSERT_TRUE(s.waitfor("Café Racer")) << s.screentext();
    EXPECT_TRUE(s.waitfor("┌──────")) << s.screentext();
    s.press("Escape");
    EXPECT_EQ(s.waitforexit(), 0);
}

void pause(int milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

TEST(terminalkinds, EscdelayKeepsAnArrowKeyWholeWhoseBytesArriveApart) {
    tmuxsession s;
    writebytes(s.folder() / "kiralo.ini", gamedata::inifile(gamedata::generategames(3, 1)));
    s.start(KIRALO_BINARY, {}, {"ESCDELAY=3000"});
    ASSERT_TRUE(s.waitfor("0001/0003")) << s.screentext();
    // Down as a slow link delivers it: the Escape, then the rest later.
    s.type("\x1b");
    pause(400);
    s.type("[B");
    EXPECT_TRUE(s.waitfor("0002/0003")) << s.screentext();
    EXPECT_FALSE(s.waitforexit(100).has_value());
    // A lone Escape still leaves, once the wait is over.
    s.press("Escape");
    EXPECT_FALSE(s.waitforexit(1000).has_value());
    EXPECT_EQ(s.waitforexit(), 0);
}

TEST(terminalkinds, WithoutEscdelayALoneEscapeLeavesAtOnce) {
    tmuxsession s;
    writebytes(s.folder() / "kiralo.ini", "");
    s.start(KIRALO_BINARY, {}, {"SSH_CONNECTION=", "SSH_TTY="});
    ASSERT_TRUE(s.waitfor("0000/0000")) << s.screentext();
    s.press("Escape");
    EXPECT_EQ(s.waitforexit(1000), 0);
}

}  // namespace

/*
 * Checks the escape sequences that turn a screen of character cells into terminal output. Each
 * test fills an 80 by 25 screen, passes it to update, changes something and compares what the next
 * update returns. The display remembers what it sent between calls, so the first update is needed
 * before differences can be tested.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "platform/terminal/display.h"

namespace {

using cells = std::array<unsigned char, platform::screenbytes>;

// A cell is two bytes, the character and then its attribute, hence the step of 2.
cells filled(unsigned char c, unsigned char a) {
    cells s;
    for (std::size_t i = 0; i < s.size(); i += 2) {
        s[i] = c;
        s[i + 1] = a;
    }
    return s;
}

// Columns and rows count from 0 and are not checked. Column 10, row 5 is cell 410, so its bytes
// are 820 and 821.
void put(cells& s, int column, int row, unsigned char c, unsigned char a) {
    s[(row * 80 + column) * 2] = c;
    s[(row * 80 + column) * 2 + 1] = a;
}

TEST(display, OneChangedCellSendsOnlyThatCell) {
    platform::celldisplay d(16);
    cells s = filled(' ', 0x1F);
    d.update(s.data());
    put(s, 10, 5, 'X', 0x4E);
    // The terminal counts from 1, row first, so column 10 in row 5 becomes 6;11.
    EXPECT_EQ(d.update(s.data()), "\x1b[6;11H\x1b[0;93;41mX");
    EXPECT_EQ(d.update(s.data()), "");
    // The attribute in effect is not sent again.
    put(s, 30, 5, 'Y', 0x4E);
    EXPECT_EQ(d.update(s.data()), "\x1b[6;31HY");
}

// A terminal that cannot blink gets the blinking cells in turns: steady,
// then with their text in the background colour.
TEST(display, OwnBlinkingShowsAndHidesTheBlinkingCells) {
    platform::celldisplay d(16);
    d.setsoftblink(true);
    cells s = filled(' ', 0x1F);
    d.update(s.data());
    EXPECT_FALSE(d.blinking());
    // 0xCE is 0x4E with the blink bit 0x80 added, so both show the same colours.
    put(s, 10, 5, 'X', 0xCE);
    EXPECT_EQ(d.update(s.data()), "\x1b[6;11H\x1b[0;93;41mX");  // no blink sequence
    EXPECT_TRUE(d.blinking());
    // Toggling returns nothing itself; the other phase is sent by the next update, though the
    // cells are unchanged.
    d.toggleblink();
    EXPECT_EQ(d.update(s.data()), "\x1b[6;11H\x1b[0;31;41mX");  // red on red
    d.toggleblink();
    EXPECT_EQ(d.update(s.data()), "\x1b[6;11H\x1b[0;93;41mX");
    put(s, 10, 5, 'X', 0x4E);
    d.update(s.data());
    EXPECT_FALSE(d.blinking());
}

TEST(display, AfterOtherOutputTheAttributeIsSentAgain) {
    platform::celldisplay d(16);
    cells s = filled(' ', 0x1F);
    d.update(s.data());
    d.forgetcursor();
    put(s, 0, 1, 'X', 0x1F);
    // The attribute equals the one last sent, so without forgetcursor only the move and the X
    // would be expected.
    EXPECT_EQ(d.update(s.data()), "\x1b[2;1H\x1b[0;97;44mX");
}

TEST(display, FrameCharacterIsSentAsBoxDrawing) {
    platform::celldisplay d(16);
    cells s = filled(' ', 0x07);
    d.update(s.data());
    put(s, 0, 0, 0xDA, 0x07);
    EXPECT_EQ(d.update(s.data()), "\x1b[1;1H┌");
}

TEST(display, NearbyChangesInTheSameAttributeNeedNoSecondMove) {
    platform::celldisplay d(16);
    cells s = filled(' ', 0x07);
    d.update(s.data());
    put(s, 10, 0, 'A', 0x07);
    put(s, 13, 0, 'B', 0x07);
    // The two unchanged blanks between are written again instead of a move.
    EXPECT_EQ(d.update(s.data()), "\x1b[1;11HA  B");
}

TEST(display, TheFirstUpdateClearsAndSendsEveryCell) {
    platform::celldisplay d(16);
    cells s = filled('.', 0x07);
    std::string out = d.update(s.data());
    // Black is set before the clear, so that terminals which erase in the current background
    // colour do not keep an older one.
    EXPECT_EQ(out.rfind("\x1b[0;40m\x1b[2J", 0), 0u);
    EXPECT_EQ(std::count(out.begin(), out.end(), '.'), 2000);
    EXPECT_NE(out.find("\x1b[25;1H"), std::string::npos);
}

TEST(display, LargerTerminalCentresTheScreen) {
    platform::celldisplay d(16);
    d.resize(100, 35);
    cells s = filled(' ', 0x07);
    std::string out = d.update(s.data());
    // The margins are (100 - 80) / 2 = 10 columns and (35 - 25) / 2 = 5 rows. The last cell,
    // column 79 in row 24, therefore lands at 30;90.
    EXPECT_NE(out.find("\x1b[6;11H"), std::string::npos);  // row 0, column 0 of the screen
    put(s, 79, 24, 'Z', 0x07);
    EXPECT_EQ(d.update(s.data()), "\x1b[30;90HZ");
}

TEST(display, SmallerTerminalShowsTheNoticeOnceThenTheScreenWhenLargeEnough) {
    platform::celldisplay d(16);
    d.resize(70, 20);
    cells s = filled('.', 0x07);
    std::string out = d.update(s.data());
    EXPECT_NE(out.find("KIRALO needs a terminal of at least 80x24"), std::string::npos);
    EXPECT_NE(out.find("70x20"), std::string::npos);
    // The dots fill the screen's cells, so none may appear while the notice stands. The notice
    // itself must therefore contain no dot.
    EXPECT_EQ(out.find('.'), std::string::npos);
    EXPECT_EQ(d.update(s.data()), "");
    d.resize(80, 25);
    out = d.update(s.data());
    EXPECT_EQ(std::count(out.begin(), out.end(), '.'), 2000);
}

TEST(display, InvalidateSendsEverythingAgain) {
    platform::celldisplay d(16);
    cells s = filled('.', 0x07);
    d.update(s.data());
    d.invalidate();
    std::string out = d.update(s.data());
    EXPECT_EQ(std::count(out.begin(), out.end(), '.'), 2000);
}

}  // namespace

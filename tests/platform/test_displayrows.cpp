// Where the 25 rows stand on terminals of 24, 25 and more rows, played
// back on a grid as a terminal would show the bytes.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/terminal/display.h"

namespace {

using platform::celldisplay;

// A terminal of the size: cursor moves, clears and text; colours are not
// looked at; the window's title is kept.
struct terminalgrid {
    // Each cell holds a string, not a char, so that a character of several UTF-8 bytes still takes
    // up one column. Rows are the outer index, columns the inner one.
    terminalgrid(int columns, int rows) : cells(rows, std::vector<std::string>(columns, " ")) {}

    // Each pass takes one escape sequence, one title or one character and moves i past it. Cells
    // and cursor carry over between calls, so a second update is played on top of the first, as on
    // a terminal that stays open.
    void play(const std::string& bytes) {
        for (std::size_t i = 0; i < bytes.size();) {
            if (bytes.compare(i, 2, "\x1b[") == 0) {
                // A sequence ends at the first of these five letters; m, t and l are then skipped
                // without effect. A display that sends a sequence with another final letter needs
                // that letter added here, or the search runs on into the text.
                std::size_t end = bytes.find_first_of("HJmtl", i + 2);
                std::string parameters = bytes.substr(i + 2, end - i - 2);
                if (bytes[end] == 'H') moveto(parameters);
                if (bytes[end] == 'J') clear();
                i = end + 1;
            } else if (bytes.compare(i, 4, "\x1b]2;") == 0) {
                // The title stands between the four bytes of the opening and the two of the
                // closing, Escape and backslash.
                std::size_t end = bytes.find("\x1b\\", i);
                title = bytes.substr(i + 4, end - i - 4);
                ++titles;
                i = end + 2;
            } else {
                unsigned char lead = static_cast<unsigned char>(bytes[i]);
                // The lead byte tells the length in UTF-8: 0xE2 is at least 0xE0 but below 0xF0,
                // so three bytes go into one cell.
                std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
                if (lead == '\r') column = 0;
                else if (lead == '\n') ++row;
                else put(bytes.substr(i, length));
                i += length;
            }
        }
    }

    // Joins the cells of a row and cuts the blanks at its end. On a blank row the search gives
    // npos, npos + 1 wraps to 0, and the text is empty.
    std::string text(int r) const {
        std::string s;
        for (const std::string& c : cells[r]) s += c;
        return s.substr(0, s.find_last_not_of(' ') + 1);
    }

    std::vector<std::vector<std::string>> cells;
    int row = 0, column = 0;
    std::string title;
    // Counts the titles sent, since the same title sent twice leaves the same text.
    int titles = 0;

private:
    // The terminal counts from 1, the grid from 0: "3;5" is row 2, column 4. No parameters at all
    // mean the top left corner, and a missing column means column 0.
    void moveto(const std::string& parameters) {
        std::size_t semicolon = parameters.find(';');
        row = parameters.empty() ? 0 : std::stoi(parameters.substr(0, semicolon)) - 1;
        column = semicolon == std::string::npos ? 0 : std::stoi(parameters.substr(semicolon + 1)) - 1;
    }
    void clear() {
        for (auto& r : cells)
            for (auto& c : r) c = " ";
    }
    // A failed ASSERT returns from here before the cell is touched. The column does not wrap:
    // after column 79 of 80 it is 80, and one more character without a cursor move fails the test.
    void put(const std::string& character) {
        ASSERT_LT(row, static_cast<int>(cells.size())) << "written below the terminal";
        ASSERT_LT(column, static_cast<int>(cells[row].size())) << "written right of the terminal";
        cells[row][column] = character;
        ++column;
    }
};

// 25 rows "row 0" to "row 24"; row 0 is a title bar.
std::array<unsigned char, platform::screenbytes> numberedrows() {
    std::array<unsigned char, platform::screenbytes> cells{};
    for (int r = 0; r < 25; ++r) {
        std::string text = r == 0 ? "            KIRALO v2.02 - a title bar" : "row " + std::to_string(r);
        // Padding to 80 keeps text[c] in range below and fills the rest of the row with blanks.
        text.resize(80, ' ');
        for (int c = 0; c < 80; ++c) {
            // A cell is two bytes, the character and then its colour, so a row is 160 bytes and
            // row 5 starts at byte 800.
            cells[(r * 80 + c) * 2] = static_cast<unsigned char>(text[c]);
            cells[(r * 80 + c) * 2 + 1] = 0x1F;
        }
    }
    return cells;
}

TEST(displayrows, At24RowsTheTitleBarGoesToTheWindowTitleAndTheRestMovesUp) {
    celldisplay d(16);
    d.resize(80, 24);
    ASSERT_TRUE(d.fits());
    terminalgrid t(80, 24);
    t.play(d.update(numberedrows().data()));
    for (int r = 0; r < 24; ++r) EXPECT_EQ(t.text(r), "row " + std::to_string(r + 1)) << r;
    EXPECT_EQ(t.title, "KIRALO v2.02 - a title bar");
    // An unchanged title is not sent again.
    auto cells = numberedrows();
    // Byte 5 * 160 is the first character of screen row 5, which is found on terminal row 4
    // because the title bar has left the grid.
    cells[5 * 160] = 'X';
    t.play(d.update(cells.data()));
    EXPECT_EQ(t.text(4), "Xow 5");
    EXPECT_EQ(t.titles, 1);
}

TEST(displayrows, AScreenThatSparesAnotherRowKeepsItsTopAndBottom) {
    celldisplay d(16);
    d.resize(80, 24);
    terminalgrid t(80, 24);
    t.play(d.update(numberedrows().data()));
    // Row 23 is now the one left out: rows 0 to 22 stand at their own places and row 24 takes the
    // last line. The cells are the same as before, so the update has to redraw rows for their new
    // places and not only for changed contents.
    d.setsparerow(23);
    t.play(d.update(numberedrows().data()));
    EXPECT_EQ(t.text(0), "            KIRALO v2.02 - a title bar");
    for (int r = 1; r < 23; ++r) EXPECT_EQ(t.text(r), "row " + std::to_string(r)) << r;
    EXPECT_EQ(t.text(23), "row 24");
    // Back to the title bar's row.
    d.setsparerow(0);
    t.play(d.update(numberedrows().data()));
    EXPECT_EQ(t.text(0), "row 1");
    EXPECT_EQ(t.text(23), "row 24");
}

TEST(displayrows, At25RowsAndMoreNothingIsLeftOutNorTitled) {
    for (int rows : {25, 30}) {
        celldisplay d(16);
        d.resize(80, rows);
        terminalgrid t(80, rows);
        t.play(d.update(numberedrows().data()));
        int top = (rows - 25) / 2;
        EXPECT_EQ(t.text(top), "            KIRALO v2.02 - a title bar") << rows;
        EXPECT_EQ(t.text(top + 24), "row 24") << rows;
        EXPECT_EQ(t.titles, 0) << rows;
    }
}

TEST(displayrows, Below24RowsTheNoticeSaysHowBigAndHowToLeave) {
    celldisplay d(16);
    d.resize(80, 23);
    EXPECT_FALSE(d.fits());
    // The grid is as small as the terminal, so a notice that ran over its edge would fail in put.
    terminalgrid t(80, 23);
    t.play(d.update(numberedrows().data()));
    EXPECT_EQ(t.text(0), "KIRALO needs a terminal of at least 80x24");
    EXPECT_EQ(t.text(1), "(this one is 80x23)");
    EXPECT_EQ(t.text(3), "Make the window larger, or press Escape to leave KIRALO");
    // Enough rows do not help when a single column is missing.
    d.resize(79, 30);
    EXPECT_FALSE(d.fits());
}

}  // namespace

/*
 * Checks how the browser shows a game's option codes on the two option pages: the text drawn for a
 * code, and whether a choice is lit or unlit. The tests write codes straight into the option
 * slots, run the browser with a few keys and then compare the cells left on the screen. One sample
 * game supplies codes for both pages, and further tests cover an ignored Vesa Size, codes outside
 * their lists and the ends of the value ranges.
 */
#include "browserfixture.h"

namespace browsertests {
namespace {

using namespace platform::key;
using enum platform::scan;

// One stretch of text on the screen; its length also sets how many cells are checked for the
// attribute.
struct cellsshown {
    int row, column;
    const char* text;
    unsigned char attribute;  // of every cell of the text
};

class optionvalues : public browserscreen {
protected:
    // Compares the text as a whole but the attribute cell by cell, so a value lit over only part
    // of its width fails.
    void expectcells(const std::vector<cellsshown>& cells) {
        for (const cellsshown& c : cells) {
            std::string text = c.text;
            EXPECT_EQ(screen.text(c.column, c.row, static_cast<int>(text.size())), text)
                << "row " << c.row << " column " << c.column;
            for (int k = 0; k < static_cast<int>(text.size()); ++k)
                EXPECT_EQ(screen.attr(c.column + k, c.row), c.attribute)
                    << "row " << c.row << " column " << c.column + k;
        }
    }
    // A game with a code of each kind that differs from the defaults.
    void addsample() {
        int i = addgame("sample", "Sample Game");
        gameoptions& o = optionsof(i);
        o[0] = 'n', o[4] = 'v', o[9] = '4', o[15] = 'n', o[11] = 'y', o[7] = 'w', o[8] = 'n';
        o[1] = '7', o[3] = 'r', o[14] = 167, o[22] = 'n', o[10] = 'y', o[2] = '6';
        o[17] = 'y', o[12] = 'L', o[6] = 'y', o[23] = 'n', o[5] = '2', o[13] = 'n', o[24] = 'n';
        o[18] = 175, o[20] = 'C', o[21] = '5', o[19] = 'y';
    }
};

// On an option line with several choices the chosen one is lit; a line with a single value is
// normally lit as a whole.
constexpr unsigned char lit = highlight, unlit = normalattr;

TEST_F(optionvalues, FirstPage) {
    addsample();
    browsewith({});
    expectcells({
        {5, 62, "YES", unlit}, {5, 69, "NO", lit},
        {6, 58, "   Vesa (auto)   ", lit},
        {7, 58, "     512x384     ", lit},
        {8, 58, "AUTO", unlit}, {8, 64, "16bit", unlit}, {8, 71, "8bit", lit},
        {9, 60, "AUTO", unlit}, {9, 66, "YES", lit}, {9, 71, "NO", unlit},
        {11, 58, "Gravis GrIP (con)", lit},
        {12, 62, "YES", unlit}, {12, 69, "NO", lit},
        {14, 58, "        7        ", lit},
        {16, 58, "       RAR       ", lit},
        {18, 58, "  16-bit, 22Khz  ", lit},
        {19, 62, "YES", unlit}, {19, 69, "NO", lit},
        {20, 62, "YES", lit}, {20, 69, "NO", unlit},
        {21, 58, " Win. Sound Sys. ", lit},
    });
}

TEST_F(optionvalues, SecondPage) {
    addsample();
    // Right turns to the second page before the browser ends.
    browsewith({right});
    expectcells({
        {5, 62, "YES", lit}, {5, 69, "NO", unlit},
        {6, 58, "OFF", unlit}, {6, 63, "RL", lit}, {6, 67, "RR", unlit},
        {6, 71, "FX", lit}, {6, 75, "FY", lit},
        {7, 62, "YES", lit}, {8, 69, "NO", lit},
        {9, 59, "AUTO", unlit}, {9, 65, "0", unlit}, {9, 68, "1", unlit},
        {9, 71, "2", lit}, {9, 74, "3", unlit},
        {11, 69, "NO", lit}, {12, 69, "NO", lit},
        {13, 65, "025%", lit},
        {14, 64, "03.50", lit},
        {16, 62, "YES", lit}, {16, 69, "NO", unlit},
    });
}

TEST_F(optionvalues, VesaSizeIsUnlitWhenTheVideoModeIgnoresIt) {
    for (unsigned char video : {'n', '2', 'c', 'v', 'q'}) {
        resetgamedb();
        int i = addgame("g", "Game");
        optionsof(i)[4] = video;
        optionsof(i)[9] = '6';
        browsewith({});
        EXPECT_EQ(screen.text(58, 7, 17), "    1280x1024    ");
        // An unknown video code counts as one that uses the Vesa Size, so the size stays lit for
        // 'q' as it does for 'v'.
        bool used = video == 'v' || video == 'q';
        EXPECT_EQ(screen.attr(58, 7), used ? lit : unlit) << video;
        if (video == 'q') {
            EXPECT_EQ(screen.text(58, 6, 17), " Invalid/Unknown ");
        }
    }
}

TEST_F(optionvalues, CodesOutsideTheirListsLeaveNothingOfTheGameBefore) {
    addsample();
    int i = addgame("damaged", "Damaged Game");
    gameoptions& o = optionsof(i);
    o[4] = 'v', o[9] = 'z', o[15] = 'q', o[11] = 'q', o[7] = 'm', o[1] = 'c', o[3] = 'q';
    o[14] = 'Z', o[2] = '9';
    // The sample is shown first and Down then draws the damaged game over it. A choice or text
    // that wasn't redrawn would still show the sample's value.
    browsewith({down});
    expectcells({
        {6, 58, "   Vesa (auto)   ", lit},
        {7, 58, " Invalid/Unknown ", unlit},
        {8, 58, "AUTO", unlit}, {8, 64, "16bit", unlit}, {8, 71, "8bit", unlit},
        {9, 60, "AUTO", unlit}, {9, 66, "YES", unlit}, {9, 71, "NO", unlit},
        {11, 58, " Invalid/Unknown ", lit},
        {14, 58, "        c        ", lit},
        {16, 58, " Invalid/Unknown ", lit},
        {18, 58, " Invalid/Unknown ", lit},
        {21, 58, " Invalid/Unknown ", lit},
    });
}

TEST_F(optionvalues, SampleRatesAndBeamEnds) {
    struct { unsigned char rate; const char* text; } rates[] = {
        {'A', "   8-bit, 44Khz  "}, {'F', "   8-bit,  2Khz  "},
        {165, "  16-bit, 44Khz  "}, {170, "  16-bit,  2Khz  "},
    };
    // 'A' to 'F' are the 8-bit rates and 165 to 170 the 16-bit ones; both runs go from 44Khz down
    // to 2Khz, and the table takes their ends.
    for (const auto& r : rates) {
        resetgamedb();
        // The page is shared state that outlives a browser run, and the sample rate is on page 1.
        optionpage = 1;
        optionsof(addgame("g", "Game"))[14] = r.rate;
        browsewith({});
        EXPECT_EQ(screen.text(58, 18, 17), r.text);
    }
    resetgamedb();
    int i = addgame("g", "Game");
    optionsof(i)[20] = 'P';
    optionsof(i)[21] = '0';
    optionsof(i)[18] = 250;
    browsewith({right});
    EXPECT_EQ(screen.text(64, 14, 5), "16.00");
    EXPECT_EQ(screen.text(65, 13, 4), "100%");
}

}  // namespace
}  // namespace browsertests

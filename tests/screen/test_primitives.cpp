#include <gtest/gtest.h>

#include <string>

#include "db/gamedb.h"
#include "platform/system/clock.h"
#include "platform/terminal/keyboard.h"
#include "screen/screen.h"
#include "support/fakes.h"
#include "support/screentest.h"

namespace {

class primitives : public screentest {};

TEST_F(primitives, EveryDrawingShowsTheBufferAtOnce) {
    clearscreen(0x1F);
    int before = screen.shows;
    puttext(3, 4, "PAC", 3, 0x4E);
    EXPECT_EQ(screen.shows, before + 1);
    EXPECT_EQ(screen.text(3, 4, 3), "PAC");
    EXPECT_EQ(screen.attr(3, 4), 0x4E);
    EXPECT_EQ(screen.attr(6, 4), 0x1F);
    EXPECT_EQ(screen.ch(0, 0), ' ');
}

TEST_F(primitives, TextPastColumn79ContinuesOnTheNextRowAndStopsAtTheEnd) {
    clearscreen(0x07);
    puttext(78, 0, "ABCD", 4, 0x07);
    EXPECT_EQ(screen.text(78, 0, 2), "AB");
    EXPECT_EQ(screen.text(0, 1, 2), "CD");
    puttext(78, 24, "XYZW", 4, 0x07);  // the last two cells would lie past the screen
    EXPECT_EQ(screen.text(78, 24, 2), "XY");
}

struct centrecase {
    int count;
    // The column where the text should begin, or -1 when nothing is drawn.
    int column;
};

class centring : public primitives, public ::testing::WithParamInterface<centrecase> {};

// The start is (80 - count) / 2 rounded down: 33 characters leave 47 cells, so the text begins in
// column 23, and 79 leave one, so it begins in column 0.
TEST_P(centring, CentretextStartsAtHalfTheRest) {
    clearscreen(0x07);
    std::string text(GetParam().count, '#');
    centretext(5, text.c_str(), static_cast<u8>(text.size()), 0x4F);
    int first = -1;
    for (int x = 0; x < 80; ++x)
        if (screen.ch(x, 5) == '#') { first = x; break; }
    EXPECT_EQ(first, GetParam().column);
}

INSTANTIATE_TEST_SUITE_P(counts, centring,
                         ::testing::Values(centrecase{80, 0}, centrecase{79, 0}, centrecase{78, 1},
                                           centrecase{0, -1}, centrecase{33, 23}));

TEST_F(primitives, CentrelistCentresBetweenTheFrameBars) {
    // The list is 38 cells wide from column 1, so the start is 1 + (38 - count) / 2: ten
    // characters give 1 + 14 = 15. With 39, one more than fits, the text still starts at column 1
    // and not on the left bar.
    const struct { int count, column; } cases[] = {{38, 1}, {37, 1}, {1, 19}, {39, 1}, {10, 15}};
    for (const auto& c : cases) {
        clearscreen(0x07);
        std::string text(c.count, '#');
        centrelist(7, text.c_str(), static_cast<u8>(text.size()), 0x1F);
        int first = -1;
        for (int x = 0; x < 80; ++x)
            if (screen.ch(x, 7) == '#') { first = x; break; }
        EXPECT_EQ(first, c.column) << "count " << c.count;
    }
}

TEST_F(primitives, NumberFields) {
    clearscreen(0x07);
    drawcounter(7, 0, 0x1F);
    EXPECT_EQ(screen.text(29, 23, 9), "0000/0000");
    drawcounter(12, 123, 0x1F);
    EXPECT_EQ(screen.text(29, 23, 9), "0012/0123");
    EXPECT_EQ(screen.attr(29, 23), 0x1F);
    drawpercent(5, 13, 0x4E);
    EXPECT_EQ(screen.text(65, 13, 4), "005%");
    drawpercent(100, 13, 0x4E);
    EXPECT_EQ(screen.text(65, 13, 4), "100%");
    drawbeam(1, 5, 14, 0x4E);
    EXPECT_EQ(screen.text(64, 14, 5), "01.50");
    drawbeam(16, 0, 14, 0x4E);
    EXPECT_EQ(screen.text(64, 14, 5), "16.00");
}

TEST_F(primitives, AreasAndBars) {
    clearscreen(0x07);
    puttext(1, 5, "title", 5, 0x07);
    drawbar(5, 0x4E);
    EXPECT_EQ(screen.text(1, 5, 5), "title");  // characters unchanged
    EXPECT_EQ(screen.attr(1, 5), 0x4E);
    EXPECT_EQ(screen.attr(38, 5), 0x4E);
    EXPECT_EQ(screen.attr(0, 5), 0x07);
    EXPECT_EQ(screen.attr(39, 5), 0x07);
    clearlistarea(0x1E);
    EXPECT_EQ(screen.ch(1, 5), ' ');
    EXPECT_EQ(screen.attr(1, 2), 0x1E);
    EXPECT_EQ(screen.attr(38, 22), 0x1E);
    EXPECT_EQ(screen.attr(39, 22), 0x07);
    EXPECT_EQ(screen.attr(1, 23), 0x07);
    clearoptionarea(0x20);
    EXPECT_EQ(screen.attr(45, 5), 0x20);
    EXPECT_EQ(screen.attr(77, 21), 0x20);
    EXPECT_EQ(screen.attr(44, 5), 0x07);
    EXPECT_EQ(screen.attr(78, 21), 0x07);
    EXPECT_EQ(screen.attr(45, 22), 0x07);
    markvalue(0xCE, 9);
    EXPECT_EQ(screen.attr(57, 9), 0x20);
    EXPECT_EQ(screen.attr(58, 9), 0xCE);
    EXPECT_EQ(screen.attr(74, 9), 0xCE);
    EXPECT_EQ(screen.attr(75, 9), 0x20);
}

// The attribute of each cell of row 10 from column 58 to 76, as a string
// of 'o' (on), '-' (off) and '.' (untouched).
std::string marks(const platform::faketerminal& t, int row, int from, int to) {
    std::string out;
    // Both ends are included, so 58 to 76 gives 19 characters.
    for (int x = from; x <= to; ++x)
        out.push_back(t.attr(x, row) == 0xAA ? 'o' : t.attr(x, row) == 0x55 ? '-' : '.');
    return out;
}

TEST_F(primitives, ChoiceMarkers) {
    clearscreen(0x07);
    markrotflip('A', 10, 0xAA, 0x55);
    EXPECT_EQ(marks(screen, 10, 58, 76), "ooo----------------");
    // Each call repaints the whole row of choices, so the mark that 'A' left in columns 58 to 60
    // must go off here.
    markrotflip('L', 10, 0xAA, 0x55);  // RL, FX and FY
    EXPECT_EQ(marks(screen, 10, 58, 76), "-----oo------oo--oo");
    markrotflip('F', 10, 0xAA, 0x55);  // RR, FY
    EXPECT_EQ(marks(screen, 10, 58, 76), "---------oo------oo");

    // Clearing to 0x07, neither the on nor the off attribute, lets untouched cells read as '.'.
    clearscreen(0x07);
    // Here 255 stands where a later call passes the column of a third choice; only the two choices
    // at 62 and 69 are painted.
    markyesno(1, 11, 0xAA, 0x55, 62, 69, 255);
    EXPECT_EQ(marks(screen, 11, 62, 70), "ooo....--");
    markyesno(0, 11, 0xAA, 0x55, 62, 69, 255);
    EXPECT_EQ(marks(screen, 11, 62, 70), "---....oo");
    markyesno(5, 11, 0xAA, 0x55, 62, 69, 255);  // an unknown state changes nothing
    EXPECT_EQ(marks(screen, 11, 62, 70), "---....oo");
    markyesno(2, 12, 0xAA, 0x55, 66, 71, 60);
    EXPECT_EQ(marks(screen, 12, 60, 72), "oooo..---..--");
    // With a third choice, an unknown state switches all three off, unlike the two-choice call
    // above, which leaves the old marks standing.
    markyesno(9, 12, 0xAA, 0x55, 66, 71, 60);
    EXPECT_EQ(marks(screen, 12, 60, 72), "----..---..--");

    clearscreen(0x07);
    markvgafreq('9', 9, 0xAA, 0x55);
    EXPECT_EQ(marks(screen, 9, 59, 74), "oooo------------");
    markvgafreq('2', 9, 0xAA, 0x55);
    EXPECT_EQ(marks(screen, 9, 59, 74), "------------o---");
    markvgafreq('7', 9, 0xAA, 0x55);
    EXPECT_EQ(marks(screen, 9, 59, 74), "----------------");

    clearscreen(0x07);
    markdepth(1, 8, 0xAA, 0x55);
    EXPECT_EQ(marks(screen, 8, 58, 74), "------ooooo------");
    // The schemes have one cell each, five columns apart from 24, so scheme 2 is marked at 24 + 2
    // * 5 = 34.
    markscheme(2, 7, 0xAA, 0x55);
    EXPECT_EQ(marks(screen, 7, 24, 34), "-....-....o");
    markrescan(3, 11, 0xAA, 0x55);
    EXPECT_EQ(marks(screen, 11, 23, 36), "--------------");
    markrescan(2, 11, 0xAA, 0x55);
    EXPECT_EQ(marks(screen, 11, 23, 36), "---------ooooo");
    markonoff(1, 8, 0xAA, 0x55, 25, 31);
    EXPECT_EQ(marks(screen, 8, 25, 33), "oo....---");
}

TEST_F(primitives, PushDrawPopLeavesTheDisplayAsItWas) {
    clearscreen(0x1F);
    puttext(10, 10, "main screen", 11, 0x1E);
    auto before = screen.cells();
    pushscreen();
    clearscreen(0x4E);
    centretext(8, "a dialog", 8, 0x4F);
    // Makes sure the dialog really changed the display; otherwise the comparison after popscreen()
    // would prove nothing.
    EXPECT_NE(screen.cells(), before);
    popscreen();
    EXPECT_EQ(screen.cells(), before);
}

TEST_F(primitives, SchemeAttributesFollowTheChosenScheme) {
    const u8 expected[3][14] = {
        {0x40, 0x20, 0x1E, 0x1F, 0x4E, 0x4E, 0x4F, 0x4F, 0xCE, 0x5E, 0x1C, 0x4C, 0x1D, 0x5F},
        {0x40, 0x1E, 0x0F, 0x03, 0x1B, 0x4E, 0x4F, 0x4F, 0x9B, 0x4F, 0x0C, 0x1C, 0x0D, 0x1D},
        {0x40, 0x4E, 0x02, 0x0A, 0x4F, 0x4E, 0x4F, 0x1F, 0xCF, 0x1E, 0x0C, 0x4C, 0x0D, 0x5F},
    };
    for (int scheme = 0; scheme < 3; ++scheme) {
        setcolourscheme(scheme);
        for (int n = 0; n < 14; ++n) EXPECT_EQ(schemeattr(n), expected[scheme][n]) << scheme << "/" << n;
    }
}

TEST_F(primitives, SchemeOutsideTheThreeAndANewScreenGiveTheFirst) {
    for (int scheme : {3, 255, -1}) {
        setcolourscheme(2);
        setcolourscheme(scheme);
        EXPECT_EQ(schemeattr(1), 0x20) << scheme;
    }
    setcolourscheme(2);
    closescreen();
    initscreen();
    EXPECT_EQ(schemeattr(1), 0x20);
}

TEST_F(primitives, MessageScreenWaitsForAKey) {
    screen.type("x");
    messagescreen({{8, "Failed to write KIRALO.INI file!", 6}, {10, "KIRALO is exiting to DOS", 5}});
    EXPECT_EQ(screen.text(24, 8, 32), "Failed to write KIRALO.INI file!");
    EXPECT_EQ(screen.attr(24, 8), 0x4F);
    EXPECT_EQ(screen.attr(28, 10), 0x4E);
    EXPECT_EQ(screen.attr(0, 0), 0x4E);
    EXPECT_EQ(screen.keysleft(), 0u);
}

}  // namespace

namespace {

TEST(keywait, KeysPressedBeforeTheWaitAreNotTheAnswer) {
    platform::faketerminal screen;
    screen.typeahead("ab");  // pressed before the wait
    screen.type("c");
    platform::waitkey();
    EXPECT_EQ(screen.keysleft(), 0u);
    EXPECT_EQ(platform::delayedtotal() > 0, true);
}

TEST(keywait, AnExtendedKeyIsConsumedWhole) {
    platform::faketerminal screen;
    screen.press(platform::scan::up);
    screen.type("q");
    platform::waitkey();
    EXPECT_EQ(platform::getkey(), platform::keypress::character('q'));
}

}  // namespace

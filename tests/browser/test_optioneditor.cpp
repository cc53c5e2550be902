/*
 * Runs the option editor on one game with scripted keys and checks the codes left in its option
 * slots, the page and the screen. The fixture adds the game and draws the screens the editor works
 * on, and the tests then read the same slots the editor writes. A table covers single Left and
 * Right steps for the 23 items, and further tests cover moving between items and pages, the marker
 * and help line, and the dialog for extra parameters. Where a screen matters in the middle of an
 * edit, snapshots are taken at each wait for keys.
 */
#include "browser/optioneditor.h"
#include "browserfixture.h"

namespace browsertests {
namespace {

using namespace platform::key;
using platform::scan::down;
using platform::scan::pgdn;
using platform::scan::up;

// These are step signs, not keys; the arrow keys are written platform::scan::left and
// platform::scan::right in this file.
constexpr int left = -1, right = +1;

// One press of Left or Right on one item. Where from and to are equal, the step must change
// nothing, as at the end of a list.
struct stepcase {
    int item;
    unsigned char from;
    int direction;
    unsigned char to;
    unsigned char tenthsfrom = '0', tenthsto = '0';  // Beam Size only
};

// The slot of each item, in the editor's order.
constexpr int itemslot[23] = {0, 4, 9, 15, 11, 7, 8, 1, 3, 14, 22, 10, 2,
                              17, 12, 6, 23, 5, 13, 24, 18, 20, 19};

std::ostream& operator<<(std::ostream& out, const stepcase& c) {
    return out << "item " << c.item << " code " << int(c.from) << (c.direction < 0 ? " Left" : " Right");
}

// The lists don't follow character order: in item 9 'F' is followed by 165, and in item 17 '9'
// comes before '0'. A code outside the list is handled per item: item 1 keeps 'q' both ways, while
// item 3 turns it into 'a' on Left and 'n' on Right.
const stepcase stepcases[] = {
    {0, 'n', left, 'y'}, {0, 'y', right, 'n'}, {0, 'q', left, 'y'},
    {1, 'n', left, 'n'}, {1, '2', left, 'n'}, {1, 'n', right, '2'}, {1, 'v', right, 'c'},
    {1, 'c', right, 'c'}, {1, 'q', left, 'q'}, {1, 'q', right, 'q'},
    {2, 'a', left, 'a'}, {2, '3', left, 'a'}, {2, 'a', right, '3'}, {2, '4', right, '0'},
    {2, '6', right, '7'}, {2, '7', right, '7'}, {2, '8', right, '9'}, {2, 'c', left, 'b'},
    {2, 'y', left, 'y'}, {2, 'w', right, 'w'},  // never the code that ends the option line
    {3, 'n', left, 'y'}, {3, 'y', left, 'a'}, {3, 'a', left, 'a'}, {3, 'q', left, 'a'},
    {3, 'a', right, 'y'}, {3, 'y', right, 'n'}, {3, 'n', right, 'n'}, {3, 'q', right, 'n'},
    {4, 'n', left, 'y'}, {4, 'y', left, 'a'}, {4, 'a', right, 'y'}, {4, 'q', right, 'n'},
    {5, 'n', left, 'n'}, {5, 'y', left, 'n'}, {5, 'n', right, 'y'}, {5, 'd', right, '1'},
    {5, '2', right, 'e'}, {5, 'h', right, 'v'}, {5, 'w', right, 'i'}, {5, 'l', right, 'o'},
    {5, 'i', left, 'w'}, {5, 's', right, 'u'}, {5, 'u', right, 'u'}, {5, 'm', left, 'l'},
    {5, 't', right, 'u'},
    {6, 'n', left, 'y'}, {6, 'y', right, 'n'},
    {7, 'z', left, 'z'}, {7, 'z', right, '0'}, {7, '0', left, 'z'}, {7, '9', right, 'a'},
    {7, 'a', left, '9'}, {7, 'b', right, 'b'}, {7, 'c', left, 'b'}, {7, 'y', left, 'y'},
    {8, 'n', left, 'n'}, {8, 'n', right, 'y'}, {8, 'y', right, 'r'}, {8, 'r', right, 'a'},
    {8, 'a', right, 'a'}, {8, 'a', left, 'r'}, {8, 'q', left, 'q'},
    {9, 'A', left, 'A'}, {9, 'A', right, 'B'}, {9, 'F', right, 165}, {9, 165, left, 'F'},
    {9, 167, left, 166}, {9, 169, right, 170}, {9, 170, right, 170}, {9, 'y', left, 'y'},
    {10, 'n', left, 'y'}, {10, 'y', right, 'n'},
    {11, 'n', left, 'y'}, {11, 'y', right, 'n'},
    {12, '0', left, '0'}, {12, '1', left, '0'}, {12, '6', right, '7'}, {12, '7', right, '7'},
    {13, 'n', left, 'y'}, {13, 'y', right, 'n'},
    {14, 'A', left, 'A'}, {14, 'B', left, 'A'}, {14, 'K', right, 'L'}, {14, 'L', right, 'L'},
    {14, 'y', left, 'y'},
    {15, 'n', left, 'y'}, {15, 'y', right, 'n'},
    {16, 'n', left, 'y'}, {16, 'y', right, 'n'},
    {17, '0', left, '9'}, {17, '9', left, '9'}, {17, '2', left, '1'}, {17, '9', right, '0'},
    {17, '2', right, '3'}, {17, '3', right, '3'},
    {18, 'n', left, 'y'}, {18, 'y', right, 'n'},
    {19, 'n', left, 'y'}, {19, 'y', right, 'n'},
    {20, 150, left, 150}, {20, 151, left, 150}, {20, 249, right, 250}, {20, 250, right, 250},
    {21, 'O', right, 'P', '9', '0'},  // 15.9 to 16.0
    {21, 'P', right, 'P', '0', '0'},  // 16.0 stays
    {21, 'A', left, 'A', '0', '0'},   // 1.0 stays
    {21, 'B', left, 'A', '0', '9'},   // 2.0 to 1.9
    {21, 'P', left, 'O', '0', '9'},   // 16.0 to 15.9
    {21, 'C', right, 'C', '5', '6'},  // 3.5 to 3.6
    {21, 'C', right, 'D', '9', '0'},  // 3.9 to 4.0
    {21, 'A', left, 'A', '1', '0'},   // 1.1 to 1.0
    {21, 'y', left, 'y', '0', '0'},   // never the code that ends the option line
    {21, 'C', left, 'C', 'y', 'y'},
    {22, 'y', right, 'n'}, {22, 'n', right, 'n'},
};

// Each test starts with one game whose options are already on the screen, as the editor expects to
// find them when it is called.
class optioneditor : public browserscreen {
protected:
    void SetUp() override {
        browserscreen::SetUp();
        game = addgame("g", "Game");
        drawmainscreen();
        drawlist(0);
        showoptions(game);
    }
    // A reference into the database, so a read after an edit sees what the editor stored.
    gameoptions& options() { return optionsof(game); }
    // Escape is added here, so callers pass only the keys before it. The page stays as the last
    // edit left it, and the next edit starts on that page's first item: item 0 or item 13.
    void edit(std::initializer_list<platform::scriptkey> codes) {
        screen.keys(codes);
        screen.keys({escape});
        EXPECT_EQ(editoptions(game), 1);
    }
    int game = 0;
};

class stepping : public optioneditor, public ::testing::WithParamInterface<stepcase> {};

TEST_P(stepping, LeftAndRightStepTheCode) {
    const stepcase& c = GetParam();
    gameoptions& o = options();
    // Without this, Down would skip item 2 and the marker would end one item too far for the later
    // ones. It must come before the next line, because item 1 uses slot 4 itself and has to start
    // from its own code.
    o[4] = 'v';  // Vesa Size reachable
    o[itemslot[c.item]] = c.from;
    if (c.item == 21) o[21] = c.tenthsfrom;
    // Copied after the setup and before the editor runs, so a difference found below is the
    // editor's doing.
    gameoptions before = o;
    // The editor starts on item 0, so as many Downs as the item's number reach it.
    for (int k = 0; k < c.item; ++k) screen.press(down);
    screen.press(c.direction < 0 ? platform::scan::left : platform::scan::right);
    screen.keys({escape});
    EXPECT_EQ(editoptions(game), 1);
    EXPECT_EQ(o[itemslot[c.item]], c.to);
    if (c.item == 21) {
        EXPECT_EQ(o[21], c.tenthsto);
    }
    // Nothing else changes.
    for (int slot = 0; slot < optionslots; ++slot) {
        // Item 21 spans two slots, 20 for the whole part and 21 for the tenths. A step from 3.9 to
        // 4.0 changes both, so slot 21 is exempt for that item.
        if (slot != itemslot[c.item] && !(c.item == 21 && slot == 21)) {
            EXPECT_EQ(o[slot], before[slot]) << "slot " << slot;
        }
    }
    // The page follows the marker.
    EXPECT_EQ(optionpage, c.item >= 13 ? 2 : 1);
    EXPECT_EQ(screen.text(45, 5, 11), c.item >= 13 ? "No Rotate :" : "Scanlines :");
}

INSTANTIATE_TEST_SUITE_P(table, stepping, ::testing::ValuesIn(stepcases));

TEST_F(optioneditor, VesaSizeIsPassedOverWhileTheVideoModeIgnoresIt) {
    options()[4] = 'n';
    // With 'n' in slot 4 the two Downs go from item 0 to 1 and then to 3. Slot 9, the Vesa Size,
    // must therefore keep its 'a'.
    edit({down, down, platform::scan::left});  // lands on Col.Depth
    EXPECT_EQ(options()[15], 'a');
    EXPECT_EQ(options()[9], 'a');
    // The Up has to skip item 2 as well: 0, 1, 3 and back to 1, where Right turns 'n' into '2'.
    edit({down, down, up, platform::scan::right});  // back on Video
    EXPECT_EQ(options()[4], '2');
}

TEST_F(optioneditor, UpFromTheFirstItemGoesToExtraOptOnPageTwoAndBack) {
    options()[19] = 'y';
    // Right is used on Extra Opt because Left would open the dialog for the parameters.
    edit({up, platform::scan::right});
    EXPECT_EQ(options()[19], 'n');
    EXPECT_EQ(optionpage, 2);
    // Set to 'n' now so that the Left at the end of this test, which gives 'y', shows that the
    // marker came round to item 0.
    options()[0] = 'n';
    options()[12] = 'C';
    edit({down, platform::scan::left});  // from item 13 (page 2): Down to Rot/Flip
    EXPECT_EQ(options()[12], 'B');
    edit({up, up, down, down, platform::scan::left});  // 13 -> 12 -> 11 -> 12 -> 13
    EXPECT_EQ(options()[17], 'y');
    // Ten Downs from item 13: nine reach item 22, and the tenth wraps to item 0 on page 1.
    edit({down, down, down, down, down, down, down, down, down, down,
          platform::scan::left});  // 13 -> 22 -> 0
    EXPECT_EQ(options()[0], 'y');
    EXPECT_EQ(optionpage, 1);
}

TEST_F(optioneditor, SpaceFlipsBetweenTheFirstItemsOfThePages) {
    // From item 0 Space goes to item 13, whose code is in slot 17. The second edit starts there,
    // so its Space leads back to item 0.
    edit({' ', platform::scan::left});
    EXPECT_EQ(options()[17], 'y');
    EXPECT_EQ(optionpage, 2);
    options()[0] = 'n';
    edit({' ', platform::scan::left});
    EXPECT_EQ(options()[0], 'y');
    EXPECT_EQ(optionpage, 1);
}

TEST_F(optioneditor, OtherKeysAreIgnoredAndTabFinishesToo) {
    // The keys are queued directly because edit() would add an Escape, and here Tab alone has to
    // end the editor. Right must still act on item 0, which shows that the three keys before it
    // didn't move the marker.
    screen.keys({'q', 13, pgdn, platform::scan::right, tab});
    EXPECT_EQ(editoptions(game), 1);
    EXPECT_EQ(options()[0], 'n');
    EXPECT_EQ(screen.keysleft(), 0u);
}

TEST_F(optioneditor, EmptyTableReturnsZeroAndDrawsNothing) {
    resetgamedb();
    // The setup has already drawn, so the count is compared with its value from before the call
    // and not with zero.
    int shows = screen.shows;
    EXPECT_EQ(editoptions(0), 0);
    EXPECT_EQ(screen.shows, shows);
}

TEST_F(optioneditor, BannerHelpLineAndMarker) {
    gamedb.feoptions.flashing = 'y';
    options()[4] = 'v';
    // Each list is typed at one wait, and the screen is kept before its keys are read. Snapshot 0
    // is thus the editor as it opens, 1 follows the Down and 2 follows the Left.
    waitsnapshots::install(screen, {{down}, {platform::scan::left}, {escape}});
    EXPECT_EQ(editoptions(game), 1);
    ASSERT_EQ(waitsnapshots::screens.size(), 3u);
    // Item 0: the banner, the help line, YES in the blinking marker.
    EXPECT_EQ(waitsnapshots::text(0, 46, 2, 28), "Editing - TAB/ESC to finish!");
    EXPECT_EQ(waitsnapshots::attr(0, 46, 2), colourschemes[0][7]);
    std::string help = "Do you want visible scanlines? YES to turn them on.";
    // The help text has 51 characters, so it starts at column (80 - 51) / 2 = 14 and the columns
    // before it must be blank.
    int column = (80 - static_cast<int>(help.size())) / 2;
    EXPECT_EQ(waitsnapshots::text(0, column, 24, static_cast<int>(help.size())), help);
    EXPECT_EQ(waitsnapshots::text(0, 0, 24, column), std::string(column, ' '));
    EXPECT_EQ(waitsnapshots::attr(0, 0, 24), colourschemes[0][1]);
    EXPECT_EQ(waitsnapshots::attr(0, 62, 5), colourschemes[0][8]);
    // Item 1: the marker moved to the video text; Scanlines is back to normal.
    EXPECT_EQ(waitsnapshots::attr(1, 62, 5), highlight);
    EXPECT_EQ(waitsnapshots::attr(1, 58, 6), colourschemes[0][8]);
    // Columns 58 and 74 are the two ends of the 17 columns of the video text, so the marker covers
    // its full width.
    EXPECT_EQ(waitsnapshots::attr(1, 74, 6), colourschemes[0][8]);
    // Video 'v' to '2' at once shows the Vesa Size unlit.
    EXPECT_EQ(waitsnapshots::attr(2, 58, 7), normalattr);
    EXPECT_EQ(waitsnapshots::text(2, 58, 6, 17), "  VGA (224x288)  ");
}

TEST_F(optioneditor, MarkerWithoutFlashing) {
    gamedb.feoptions.flashing = 'n';
    waitsnapshots::install(screen, {{escape}});
    editoptions(game);
    // With flashing off the marker takes entry 9 of the colour scheme in place of entry 8.
    EXPECT_EQ(waitsnapshots::attr(0, 62, 5), colourschemes[0][9]);
}

TEST_F(optioneditor, ExtraOptHelpLineShowsTheParametersOnceSet) {
    setoptionpage(2);
    setfield(gamedb.records[game].extra, "-nosound -ror");
    options()[19] = 'y';
    // On page 2 the editor starts at item 13, and nine Downs lead to item 22, Extra Opt.
    platform::keyscript down9;
    for (int k = 0; k < 9; ++k) down9.insert(down9.end(), {down});
    waitsnapshots::install(screen, {down9, {escape}});
    editoptions(game);
    // The 13 characters are centred: (80 - 13) / 2 = 33.
    EXPECT_EQ(waitsnapshots::text(1, 33, 24, 13), "-nosound -ror");
    options()[19] = 'n';
    // The page is still 2, so the same nine Downs reach Extra Opt again. With slot 19 at 'n' the
    // general help text must show, although the parameters are still stored.
    waitsnapshots::install(screen, {down9, {escape}});
    editoptions(game);
    EXPECT_EQ(waitsnapshots::text(1, 3, 24, 73).substr(0, 15), "Extra options. ");
}

class extraparameters : public optioneditor {
protected:
    // Keys that bring the marker to Extra Opt from the first item.
    static platform::keyscript toextraopt() { return {up}; }
    // Points into the game's record, so a call after the edit reads the text as it was stored.
    const char* extra() const { return gamedb.records[game].extra; }
};

TEST_F(extraparameters, LeftOpensTheDialogAndReturnStoresTheText) {
    platform::keyscript keys = toextraopt();
    keys.insert(keys.end(), {platform::scan::left});
    // The first list ends with the Left that opens the dialog, so snapshot 1 shows the dialog
    // still empty and snapshot 2 the editor after Return.
    waitsnapshots::install(screen, {keys, {'-', 'r', 'o', 'r', enter}, {escape}});
    EXPECT_EQ(editoptions(game), 1);
    EXPECT_STREQ(extra(), "-ror");
    EXPECT_EQ(options()[19], 'y');
    // The dialog over the full width, the field on row 13.
    EXPECT_EQ(waitsnapshots::text(1, 0, 9, 80),
              "\xB3                             Edit Extra Parameters                            \xB3");
    EXPECT_EQ(waitsnapshots::text(1, 0, 12, 20), "\xB3 Extra Parameters :");
    EXPECT_EQ(waitsnapshots::text(1, 0, 8, 2), "\xDA\xC4");
    EXPECT_EQ(waitsnapshots::text(1, 78, 15, 2), "\xC4\xD9");
    EXPECT_EQ(waitsnapshots::attr(1, 0, 9), colourschemes[0][1]);
    // Back in the editor the dialog is gone and the help line shows the text.
    EXPECT_EQ(waitsnapshots::text(2, 45, 9, 11), "VgaFreq   :");
    EXPECT_EQ(waitsnapshots::text(2, 38, 24, 4), "-ror");
}

TEST_F(extraparameters, EscapeKeepsTheOldTextButTurnsExtraOptOn) {
    setfield(gamedb.records[game].extra, "-ror");
    platform::keyscript keys = toextraopt();
    // The first Escape closes the dialog and drops the typed 'x'; the second ends the editor.
    keys.insert(keys.end(), {platform::scan::left, 'x', escape, escape});
    screen.keys(keys);
    EXPECT_EQ(editoptions(game), 1);
    EXPECT_STREQ(extra(), "-ror");
    EXPECT_EQ(options()[19], 'y');
}

TEST_F(extraparameters, AnEmptiedFieldStoresNone) {
    setfield(gamedb.records[game].extra, "-ror");
    platform::keyscript keys = toextraopt();
    // Four Backspaces remove the four characters of "-ror", so the dialog must open with the old
    // text in the field and the cursor behind it.
    keys.insert(keys.end(), {platform::scan::left, backspace, backspace, backspace, backspace, enter, escape});
    screen.keys(keys);
    EXPECT_EQ(editoptions(game), 1);
    // An emptied field is stored as this word, not as an empty string.
    EXPECT_STREQ(extra(), "!none");
}

}  // namespace
}  // namespace browsertests

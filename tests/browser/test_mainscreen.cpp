/*
 * Checks how the main screen is drawn. One test compares all 80 by 25 cells with two maps, one for
 * the characters and one for the colours; the others look at single cells for bad sets, an empty
 * table and titles of different lengths. Each puts its games into the table first, lets browsewith
 * draw them and then reads the in-memory screen. The colours are compared by their number in a
 * scheme, so the maps hold for whatever attributes the scheme contains.
 */
#include <filesystem>

#include "browserfixture.h"
#include "db/romchecks.h"
#include "db/setfacts.h"
#include "platform/terminal/cp437.h"
#include "version.h"

namespace browsertests {
namespace {

using namespace platform::key;
using enum platform::scan;

// Written in UTF-8, where a frame character takes several bytes, so these strings have 80 columns
// but not 80 bytes. The version is pasted into the first row and the blanks after it are counted
// for its present length: a longer or shorter version needs them counted again.
const char* const expectedtext[25] = {
    "                  KIRALO v" KIRALO_VERSION " - an arcade emulator front-end                   ",
    "┌──────────────────────────────────────┐┌──────────────────────────────────────┐",
    "│              Asteroids               ││      Current Game Options (1/2)      │",
    "│                Galaga                │├──────────────────────────────────────┤",
    "│               Xevious                ││                                      │",
    "│                                      ││    Scanlines :      YES    NO        │",
    "│                                      ││    Video     :         VGA           │",
    "│                                      ││    Vesa Size :      Automatic        │",
    "│                                      ││    Col.Depth :  AUTO  16bit  8bit    │",
    "│                                      ││    Stretch   :    AUTO  YES  NO      │",
    "│                                      ││                                      │",
    "│                                      ││    Joystick  :         Off           │",
    "│                                      ││    Mouse     :      YES    NO        │",
    "│                                      ││                                      │",
    "│                                      ││    Frameskip :          0            │",
    "│                                      ││                                      │",
    "│                                      ││    Compress  :    None/MAME-ZIP      │",
    "│                                      ││                                      │",
    "│                                      ││    Samp.Rate :     8-bit, 22Khz      │",
    "│                                      ││    Stereo    :      YES    NO        │",
    "│                                      ││    3812 OPL  :      YES    NO        │",
    "│                                      ││    Soundcard :       Silence         │",
    "│                                      ││                                      │",
    "└────────────────────────────0001/0003─┘└──────────────────────────────────────┘",
    " RETURN - Run Game  ESC - Exit   INS - Add  TAB - Edit  DEL - Delete  F1 - Help ",
};

// Scheme attribute numbers, 'a' for 10.
const char* const expectedattributes[25] = {
    "11111111111111111111111111111111111111111111111111111111111111111111111111111111",
    "22222222222222222222222222222222222222222222222222222222222222222222222222222222",
    "24444444444444444444444444444444444444422222222222222222222222222222222222222222",
    "22222222222222222aaaaaa222222222222222222222222222222222222222222222222222222222",
    "22222222222222223333333222222222222222222333333333333333333333333333333333333332",
    "22222222222222222222222222222222222222222333333333333333333333444333333333333332",
    "22222222222222222222222222222222222222222333333333333333334444444444444444433332",
    "22222222222222222222222222222222222222222333333333333333333333333333333333333332",
    "22222222222222222222222222222222222222222333333333333333333333334444433333333332",
    "22222222222222222222222222222222222222222333333333333333333344443333333333333332",
    "22222222222222222222222222222222222222222333333333333333333333333333333333333332",
    "22222222222222222222222222222222222222222333333333333333334444444444444444433332",
    "22222222222222222222222222222222222222222333333333333333333333444333333333333332",
    "22222222222222222222222222222222222222222333333333333333333333333333333333333332",
    "22222222222222222222222222222222222222222333333333333333334444444444444444433332",
    "22222222222222222222222222222222222222222333333333333333333333333333333333333332",
    "22222222222222222222222222222222222222222333333333333333334444444444444444433332",
    "22222222222222222222222222222222222222222333333333333333333333333333333333333332",
    "22222222222222222222222222222222222222222333333333333333334444444444444444433332",
    "22222222222222222222222222222222222222222333333333333333333333444333333333333332",
    "22222222222222222222222222222222222222222333333333333333333333333333344333333332",
    "22222222222222222222222222222222222222222333333333333333334444444444444444433332",
    "22222222222222222222222222222222222222222333333333333333333333333333333333333332",
    "22222222222222222222222222222333333333222222222222222222222222222222222222222222",
    "11111111111111111111111111111111111111111111111111111111111111111111111111111111",
};

TEST_F(browserscreen, MainScreenCellByCell) {
    // Three games, one for each colour of a line: Asteroids under the bar has 4, the unavailable
    // Galaga has 10 and Xevious has the plain 3. The bar colours all 38 columns, the other two
    // only the letters of the title.
    addgame("asteroid", "Asteroids");
    addgame("galaga", "Galaga", false);
    addgame("xevious", "Xevious");
    browsewith({});
    for (int row = 0; row < 25; ++row) {
        // In code page 437 one byte is one cell, so the row can be compared with the screen
        // directly and its size is its width.
        std::string text = platform::utf8tocp437(expectedtext[row]);
        // A row of another width is a mistake in the map itself, so the test stops here instead of
        // reporting each shifted cell.
        ASSERT_EQ(text.size(), 80u) << "row " << row;
        EXPECT_EQ(screen.row(row), text) << "row " << row;
        for (int column = 0; column < 80; ++column) {
            char n = expectedattributes[row][column];
            // The map has one character per cell, so number 10 is written as 'a': '4' gives 4, 'a'
            // gives 10.
            int scheme = n == 'a' ? 10 : n - '0';
            EXPECT_EQ(screen.attr(column, row), colourschemes[0][scheme])
                << "row " << row << " column " << column;
        }
    }
    EXPECT_TRUE(screen.fullscreen);
    EXPECT_FALSE(screen.cursorvisible);
}

// A set the emulator found bad has its own colours in every scheme, line
// and bar, also when unavailable; once its archive changed it is drawn as
// any other.
TEST_F(browserscreen, ABadSetHasColoursOfItsOwnInEveryScheme) {
    tempfolder folder;
    std::filesystem::create_directory("roms");
    // Only galaga and xevious get an archive. mappy has none and is unavailable, to show that a
    // bad result counts there too.
    for (const char* file : {"roms/galaga.zip", "roms/xevious.zip"}) writebytes(file, "zip");
    setfactsdb.clear();
    addgame("asteroid", "Asteroids");
    addgame("galaga", "Galaga");
    addgame("mappy", "Mappy", false);
    addgame("xevious", "Xevious");
    // The results are kept while the archives hold "zip". asteroid gets none and serves as the
    // ordinary game to compare with.
    for (const char* set : {"galaga", "mappy", "xevious"}) keepromcheck(set, "", romstate::bad, "f: missing");
    // The new contents differ in length from those checked, so the bad result for xevious no
    // longer applies. This has to come after keepromcheck, or the result would belong to the new
    // archive.
    writebytes("roms/xevious.zip", "another zip");
    // The attribute of the title on a list row.
    auto titleattr = [&](int row) { return screen.attr(static_cast<int>(screen.row(row).find_first_not_of(' ', 1)), row); };
    // In each scheme the first run has the bar on asteroid and shows the three others without it;
    // the second moves it to galaga.
    for (int scheme = 0; scheme < 3; ++scheme) {
        gamedb.feoptions.colourscheme = static_cast<unsigned char>(scheme);
        browsewith({});
        EXPECT_EQ(titleattr(2), colourschemes[scheme][4]) << scheme;
        EXPECT_EQ(titleattr(3), colourschemes[scheme][12]) << scheme;
        // mappy is both bad and unavailable, and bad wins: colour 12 and not 10.
        EXPECT_EQ(titleattr(4), colourschemes[scheme][12]) << scheme;
        // Back to the plain colour 3, as for a set never checked.
        EXPECT_EQ(titleattr(5), colourschemes[scheme][3]) << scheme;
        // The scheme must keep the two apart, or a bad set would look like an unavailable one.
        // Further down the same holds for 13 and 11 under the bar.
        EXPECT_NE(colourschemes[scheme][12], colourschemes[scheme][10]) << scheme;
        browsewith({down});
        EXPECT_EQ(titleattr(2), colourschemes[scheme][3]) << scheme;
        // Column 1 is enough here, as the bar colours the line from its first column on.
        EXPECT_EQ(screen.attr(1, 3), colourschemes[scheme][13]) << scheme;
        EXPECT_NE(colourschemes[scheme][13], colourschemes[scheme][11]) << scheme;
    }
    // The facts are shared with other tests. The checks above are EXPECTs, which do not end the
    // test, so this line is reached even when one fails.
    setfactsdb.clear();
}

// The option panel is drawn without a game to take values from. YES and NO stay, but neither is
// lit, and a field that shows its value as text, such as Video, is blank across its 17 columns
// from 58 to 74.
TEST_F(browserscreen, EmptyTableShowsLabelsWithoutValuesOrBar) {
    browsewith({});
    EXPECT_EQ(counter(), "0000/0000");
    EXPECT_EQ(barrow(), 0);
    EXPECT_EQ(screen.text(45, 5, 26), "Scanlines :      YES    NO");
    EXPECT_EQ(screen.attr(62, 5), normalattr);
    EXPECT_EQ(screen.text(58, 6, 17), std::string(17, ' '));
}

TEST_F(browserscreen, LongTitlesAreCutToTheList) {
    // 39 letters for 38 columns: the title is cut by one, and only the second exclamation mark is
    // lost.
    addgame("long", "An Extremely Long Title Of 39 Letters!!");
    browsewith({});
    EXPECT_EQ(screen.text(1, 2, 38), "An Extremely Long Title Of 39 Letters!");
    EXPECT_EQ(screen.ch(0, 2), 0xB3);
    // The letter cut off must not land on the frame at column 39, and the bar must stop before it
    // too.
    EXPECT_EQ(screen.ch(39, 2), 0xB3);
    EXPECT_EQ(screen.attr(39, 2), frameattr);
}

TEST_F(browserscreen, ShortTitlesAreCentred) {
    // One letter leaves 37 blanks, and the odd one goes to the right: (38 - 1) / 2 = 18 blanks
    // after column 0 put the Q at column 19.
    addgame("q", "Q");
    // Exactly as wide as the list, the longest title shown without a cut.
    addgame("full", std::string(38, 'W'));
    browsewith({});
    EXPECT_EQ(screen.ch(19, 2), 'Q');
    EXPECT_EQ(screen.text(1, 3, 38), std::string(38, 'W'));
}

}  // namespace
}  // namespace browsertests

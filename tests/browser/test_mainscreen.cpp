#include "browserfixture.h"
#include "platform/terminal/cp437.h"
#include "version.h"

namespace browsertests {
namespace {

using namespace platform::key;
using enum platform::scan;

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
    addgame("asteroid", "Asteroids");
    addgame("galaga", "Galaga", false);
    addgame("xevious", "Xevious");
    browsewith({});
    for (int row = 0; row < 25; ++row) {
        std::string text = platform::utf8tocp437(expectedtext[row]);
        ASSERT_EQ(text.size(), 80u) << "row " << row;
        EXPECT_EQ(screen.row(row), text) << "row " << row;
        for (int column = 0; column < 80; ++column) {
            char n = expectedattributes[row][column];
            int scheme = n == 'a' ? 10 : n - '0';
            EXPECT_EQ(screen.attr(column, row), colourschemes[0][scheme])
                << "row " << row << " column " << column;
        }
    }
    EXPECT_TRUE(screen.fullscreen);
    EXPECT_FALSE(screen.cursorvisible);
}

TEST_F(browserscreen, EmptyTableShowsLabelsWithoutValuesOrBar) {
    browsewith({});
    EXPECT_EQ(counter(), "0000/0000");
    EXPECT_EQ(barrow(), 0);
    EXPECT_EQ(screen.text(45, 5, 26), "Scanlines :      YES    NO");
    EXPECT_EQ(screen.attr(62, 5), normalattr);
    EXPECT_EQ(screen.text(58, 6, 17), std::string(17, ' '));
}

TEST_F(browserscreen, LongTitlesAreCutToTheList) {
    addgame("long", "An Extremely Long Title Of 39 Letters!!");
    browsewith({});
    EXPECT_EQ(screen.text(1, 2, 38), "An Extremely Long Title Of 39 Letters!");
    EXPECT_EQ(screen.ch(0, 2), 0xB3);
    EXPECT_EQ(screen.ch(39, 2), 0xB3);
    EXPECT_EQ(screen.attr(39, 2), frameattr);
}

TEST_F(browserscreen, ShortTitlesAreCentred) {
    addgame("q", "Q");
    addgame("full", std::string(38, 'W'));
    browsewith({});
    EXPECT_EQ(screen.ch(19, 2), 'Q');
    EXPECT_EQ(screen.text(1, 3, 38), std::string(38, 'W'));
}

}  // namespace
}  // namespace browsertests

/*
 * Checks the text, frame and colours of the three help pages and the state of the screen after
 * them. The helpscreen tests install a key script and then call showhelp directly; a snapshot is
 * kept at each wait for a key, so that pages already painted over can still be compared. The
 * browserscreen tests go through the main loop with F1 instead and look at the main screen that
 * comes back. The installing has to come before showhelp, which takes its keys from that script.
 */
#include "browser/help.h"
#include "browserfixture.h"
#include "version.h"

namespace browsertests {
namespace {

using namespace platform::key;
using enum platform::scan;

class helpscreen : public browserscreen {
protected:
    // The text of a row inside the box, from column 27, without trailing blanks.
    static std::string boxrow(std::size_t shot, int row) {
        // The 38 columns from 21 to 58 lie between the frame's sides at 20 and 59. In a blank row
        // find_last_not_of gives npos, npos + 1 is 0, and the result is an empty string.
        std::string text = waitsnapshots::text(shot, 21, row, 38);
        return text.substr(0, text.find_last_not_of(' ') + 1);
    }
    // The text is centred on the screen's 80 columns, and boxrow starts at column 21, so 21 is
    // taken off. "PRESS ANY KEY" has 13 letters: (80 - 13) / 2 = 33, less 21 leaves 12 blanks.
    static std::string centred(const std::string& text) {
        return std::string((80 - text.size()) / 2 - 21, ' ') + text;
    }
};

TEST_F(helpscreen, ThreePagesEachWaitingForAKey) {
    // One inner list for each wait, so each page gets exactly one key.
    waitsnapshots::install(screen, {{down}, {'x'}, {'y'}});
    showhelp();
    // Asserted because the loop below reads snapshots 0 to 2.
    ASSERT_EQ(waitsnapshots::screens.size(), 3u);
    EXPECT_EQ(screen.keysleft(), 0u);  // the arrow turned the page once
    // The second index is the screen row, hence the six empty strings in front. Rows after a
    // page's last string are empty by initialisation, so row 17 of the first two pages is checked
    // to be blank.
    const std::string pages[3][25] = {
        {"", "", "", "", "", "",
         "      INSERT - Add a game", "      DELETE - Delete a game", "      END    - Edit a game",
         "      HOME   - Set default values", "      TAB    - Edit game options", "",
         "      RETURN - Run current game", "      CTL/RET- Run a random game", "",
         "      ESCAPE - Exit KIRALO", "      *      - Mark/unmark a favourite"},
        {"", "", "", "", "", "",
         "      F1     - Help Screen", "      F2     - Auto-add games", "      F3     - Global Set",
         "      F4     - Clear Hi/Config", "      F5     - Display README", "      F6     - Display PCX",
         "             LEFT/RIGHT: more pictures", "      F7     - KIRALO Options", "      F8     - MAME Options",
         "      F9     - View Command Line", "      F10    - Update INI File"},
        {"", "", "", "", "", "",
         "      /      - Find games by words in", "             title, set name or maker;",
         "             RETURN keeps, ESC clears", "      \\      - Views: which games show",
         "             and in what order", "",
         "      +      - Show a parent's clones", "      -      - Fold the clones again",
         "      CTL/HOM- First game shown", "      CTL/END- Last game shown", "             (or CTL/A, CTL/E)",
         "      CTL/R  - ROM check, bad: magenta"},
    };
    for (std::size_t page = 0; page < 3; ++page) {
        // Only these rows differ between the pages. The lines from 18 to 23 are the same on each
        // and are checked once per page below.
        for (int row = 5; row <= 17; ++row) EXPECT_EQ(boxrow(page, row), pages[page][row]) << row;
        EXPECT_EQ(boxrow(page, 18), centred("Arrow keys and PAGE UP/DOWN"));
        EXPECT_EQ(boxrow(page, 19), centred("to move cursor/selection bar,"));
        EXPECT_EQ(boxrow(page, 20), centred("LEFT/RIGHT to flip option pages."));
        EXPECT_EQ(boxrow(page, 22), centred("PRESS ANY KEY"));
        EXPECT_EQ(boxrow(page, 21), "");
        EXPECT_EQ(boxrow(page, 23), "");
        EXPECT_NE(waitsnapshots::text(page, 21, 1, 38).find("KIRALO"), std::string::npos);
        // KIRALO_VERSION is a string literal that the compiler joins to "version ", so the test
        // follows a new version number by itself.
        EXPECT_NE(waitsnapshots::text(page, 21, 1, 38).find("version " KIRALO_VERSION), std::string::npos);
        EXPECT_NE(waitsnapshots::text(page, 21, 3, 38).find("the KIRALO developers"), std::string::npos);
        // The box.
        EXPECT_EQ(waitsnapshots::text(page, 20, 0, 2), "\xDA\xC4");
        EXPECT_EQ(waitsnapshots::text(page, 58, 0, 2), "\xC4\xBF");
        EXPECT_EQ(waitsnapshots::text(page, 20, 4, 2), "\xC3\xC4");
        EXPECT_EQ(waitsnapshots::text(page, 59, 4, 1), "\xB4");
        EXPECT_EQ(waitsnapshots::text(page, 20, 24, 1), "\xC0");
        EXPECT_EQ(waitsnapshots::text(page, 59, 24, 1), "\xD9");
        for (int row = 1; row <= 23; ++row) {
            // Row 4 is the dividing line, whose ends are the joints checked above and not plain
            // sides.
            if (row == 4) continue;
            EXPECT_EQ(waitsnapshots::text(page, 20, row, 1), "\xB3") << row;
            EXPECT_EQ(waitsnapshots::text(page, 59, row, 1), "\xB3") << row;
        }
        // The whole box, frame and blanks included, has the single attribute 5 of the first
        // scheme.
        for (int row = 0; row <= 24; ++row)
            for (int column = 20; column < 60; ++column)
                EXPECT_EQ(waitsnapshots::attr(page, column, row), colourschemes[0][5]);
    }
}

TEST_F(browserscreen, F1RestoresTheMainScreen) {
    addgame("asteroid", "Asteroids");
    browsewith({});
    auto before = screen.cells();
    // F1 opens the help, and the three letters are used up by its three pages.
    browsewith({f1, 'a', 'b', 'c'});
    EXPECT_EQ(screen.cells(), before);
}

TEST_F(helpscreen, InTwentyFourRowsTheEmptyLastRowOfTheBoxIsLeftOut) {
    waitsnapshots::install(screen, {{'x'}, {'y'}, {'z'}});
    showhelp();
    // showhelp chooses the row to give up on a terminal of 24 rows. Row 23 lies just above the
    // bottom frame and is blank on each page, so no text is lost.
    EXPECT_EQ(screen.sparerow, 23);
    for (std::size_t page = 0; page < 3; ++page) EXPECT_EQ(boxrow(page, 23), "");
}

TEST_F(browserscreen, AfterTheHelpTheTitleBarRowIsLeftOutAgain) {
    addgame("asteroid", "Asteroids");
    browsewith({f1, 'a', 'b', 'c'});
    // The help leaves 23 behind. The main screen has to set its own row 0 again, or a 24-row
    // terminal would go on losing row 23 of the list screen.
    EXPECT_EQ(screen.sparerow, 0);
}

}  // namespace
}  // namespace browsertests

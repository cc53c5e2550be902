/*
 * Checks editfield, the one-line editor the dialogs use. It changes the caller's array in place
 * and returns a code for the key that ended it, so the tests look at both, and at the cells it
 * drew. The cursor is no character but a cell in the colour schemeattr(0), behind the last
 * character. To see it the keys are left short, and pause::check looks while the editor waits,
 * then sends the key that ends it.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "edit/edit.h"
#include "editfixture.h"

namespace {

using namespace edittest;
namespace key = platform::key;
using platform::scan;

class fieldeditor : public dialogtest {
protected:
    // Edits text (a 40-byte field) at column 10, row 5 with the maximum.
    std::uint8_t edit(const char* start, int maximum) {
        // The editor starts from what the array holds, so the text is set anew for each edit.
        setfield(text, start);
        return editfield(10, 5, 0x0F, text, maximum);
    }
    char text[40] = "";
};

TEST_F(fieldeditor, EmptyTextPutsTheCursorOnTheFirstCellAndBackspaceDoesNothing) {
    // The row is filled with '#' to show how far the editor blanks: a maximum of 4 takes 5 cells,
    // columns 10 to 14, the last one for the cursor behind a full text. Column 15 must keep its
    // '#'.
    for (int x = 0; x < 80; ++x) putcell(static_cast<u8>(x), 5, '#', 0x07);
    press({backspace});
    pause::check = [](platform::faketerminal& t) {
        EXPECT_EQ(t.attr(10, 5), schemeattr(0));
        EXPECT_EQ(t.ch(10, 5), ' ');
        EXPECT_EQ(t.text(11, 5, 4), "    ");  // the rest of the 5 cells blanked
        EXPECT_EQ(t.attr(11, 5), 0x0F);
        EXPECT_EQ(t.ch(15, 5), '#');          // nothing beyond them
        t.keys({enter});
    };
    EXPECT_EQ(edit("", 4), fieldend::down);
    EXPECT_STREQ(text, "");
    EXPECT_EQ(screen.attr(10, 5), 0x0F);  // the cursor is gone
}

TEST_F(fieldeditor, FullTextIgnoresFurtherKeysAndTheCursorStandsBehindIt) {
    screen.type("d");
    pause::check = [](platform::faketerminal& t) {
        EXPECT_EQ(t.text(10, 5, 4), "abc ");
        EXPECT_EQ(t.attr(12, 5), 0x0F);
        EXPECT_EQ(t.attr(13, 5), schemeattr(0));
        t.keys({enter});
    };
    EXPECT_EQ(edit("abc", 3), fieldend::down);
    EXPECT_STREQ(text, "abc");
}

// Escape undoes nothing here: "ab" becomes "abc", then "a", then "ax", and "ax" is what the array
// holds. A caller that wants to cancel has to keep the old text itself.
TEST_F(fieldeditor, EscapeWritesTheTypedTextBack) {
    screen.type("c");
    press({backspace, backspace});
    screen.type("x");
    press({escape});
    EXPECT_EQ(edit("ab", 8), fieldend::escape);
    EXPECT_STREQ(text, "ax");
    EXPECT_EQ(screen.text(10, 5, 3), "ax ");
}

struct endingcase {
    platform::keyscript keys;
    std::uint8_t code;
};

class fieldending : public fieldeditor, public ::testing::WithParamInterface<endingcase> {};

TEST_P(fieldending, EndsWithTheKeysCode) {
    screen.keys(GetParam().keys);
    EXPECT_EQ(edit("ab", 8), GetParam().code);
    EXPECT_STREQ(text, "ab");
    // No key may be left: the ones that do nothing must still be read and dropped, not end the
    // edit early.
    EXPECT_EQ(screen.keysleft(), 0u);
}

INSTANTIATE_TEST_SUITE_P(keys, fieldending,
                         ::testing::Values(endingcase{{key::enter}, fieldend::down},
                                           endingcase{{scan::down}, fieldend::down},
                                           endingcase{{scan::up}, fieldend::up},
                                           endingcase{{key::escape}, fieldend::escape},
                                           // Tab, Ctrl+letters and other extended keys do nothing
                                           endingcase{{key::tab, 1, scan::left, scan::right,
                                                       scan::home, scan::end, scan::del,
                                                       scan::insert, scan::pgup, scan::f1,
                                                       key::enter},
                                                      fieldend::down}));

TEST_F(fieldeditor, CodePageCharactersAndDeleteAreStoredLikeLetters) {
    press({127, 0x80, 0xE1, 0xFF, enter});
    EXPECT_EQ(edit("", 8), fieldend::down);
    EXPECT_STREQ(text, "\x7F\x80\xE1\xFF");
    EXPECT_EQ(screen.ch(11, 5), 0x80);
}

TEST_F(fieldeditor, LongerTextIsKeptWholeAndTakesNoCharacterUntilBelowTheMaximum) {
    screen.type("Z");
    pause::check = [](platform::faketerminal& t) {
        EXPECT_EQ(t.text(10, 5, 10), "ABCDEFGHIJ");
        EXPECT_EQ(t.attr(20, 5), schemeattr(0));
        t.keys({enter});
    };
    EXPECT_EQ(edit("ABCDEFGHIJ", 6), fieldend::down);
    EXPECT_STREQ(text, "ABCDEFGHIJ");

    // Four backspaces leave "ABCDEF", which is at the maximum of 6, so the first 'Z' is refused.
    // One more leaves five characters, 'Y' fills the sixth place, and the second 'Z' is refused
    // again.
    press({backspace, backspace, backspace, backspace, 'Z', backspace, 'Y', 'Z', enter});
    EXPECT_EQ(edit("ABCDEFGHIJ", 6), fieldend::down);
    EXPECT_STREQ(text, "ABCDEY");
}

TEST_F(fieldeditor, DirectoryAsLongAsItsFieldStaysOnItsRowAndInsideTheArray) {
    // The second array lies behind the first, so a write past the end of the directory would spoil
    // its text.
    struct {
        char directory[80];
        char after[8];
    } field;
    // 79 characters and the closing zero fill the array exactly, and exceed the maximum of 75, so
    // the 'e' must be refused.
    std::string longest(79, 'd');
    setfield(field.directory, longest);
    std::memcpy(field.after, "GUARDED", 8);
    for (int x = 0; x < 80; ++x) putcell(static_cast<u8>(x), 15, '#', 0x07);
    screen.type("e");
    press({enter});
    EXPECT_EQ(editfield(2, 14, 0x0F, field.directory, 75), fieldend::down);
    EXPECT_EQ(std::string(field.directory), longest);
    EXPECT_STREQ(field.after, "GUARDED");
    // From column 2 only 78 cells fit on the row. The 79th character and the cursor must not run
    // on into row 15, which is why that row was filled with '#'.
    EXPECT_EQ(screen.text(2, 14, 78), std::string(78, 'd'));
    EXPECT_EQ(screen.row(15), std::string(80, '#'));
}

}  // namespace

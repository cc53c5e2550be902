/*
 * Drives the front-end and MAME settings dialogs through a scripted keyboard and checks both the
 * options they store and the screen they leave behind. Each test sets the options in the shared
 * game database, queues its keys, then calls the dialog, which reads the queue until Escape ends
 * it. The order matters: the dialog takes its starting values and its keys from what was prepared
 * before the call. Screen checks read what is still displayed after the dialog has returned.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "edit/edit.h"
#include "editfixture.h"

namespace {

using namespace edittest;
namespace key = platform::key;

class settingsdialogs : public dialogtest {
protected:
    // Queues the script as it stands, so a script passed here must bring its own Escape.
    void type(const platform::keyscript& script) { screen.keys(script); }
    // Moves then Escape.
    void keys(const platform::keyscript& script) {
        type(script);
        screen.keys({escape});
    }
    // A reference into the global database, so what a test sets here is what the dialog edits, and
    // the results are read back from the same place.
    feoptions& fe = gamedb.feoptions;
};

using enum platform::scan;

// The keys to press and the four values expected afterwards, each case starting from scheme 0,
// flashing 'y', unsafe 1 and rescan 1.
struct choicecase {
    platform::keyscript keys;
    int scheme, flashing, unsafe, rescan;
};

class frontendchoices : public settingsdialogs, public ::testing::WithParamInterface<choicecase> {};

TEST_P(frontendchoices, ArrowsMoveAndChangeWithinTheirLimits) {
    fe.colourscheme = 0;
    fe.flashing = 'y';
    fe.unsafevidmodes = 1;
    fe.rescanmode = 1;
    keys(GetParam().keys);
    editfeoptions();
    EXPECT_EQ(fe.colourscheme, GetParam().scheme);
    EXPECT_EQ(fe.flashing, GetParam().flashing);
    EXPECT_EQ(fe.unsafevidmodes, GetParam().unsafe);
    EXPECT_EQ(fe.rescanmode, GetParam().rescan);
    // No key left over shows that the dialog did not end before the script did.
    EXPECT_EQ(screen.keysleft(), 0u);
}

// Choices stop at their ends instead of wrapping: three rights take the scheme from 0 to 2, and
// rescan from 1 to 2. On the on/off lines ON stands to the left, so right turns flashing from 'y'
// to 'n' and unsafe from 1 to 0.
INSTANTIATE_TEST_SUITE_P(
    keys, frontendchoices,
    ::testing::Values(choicecase{{left}, 0, 'y', 1, 1},
                      choicecase{{up, right, right, right}, 2, 'y', 1, 1},
                      choicecase{{right, left}, 0, 'y', 1, 1},
                      choicecase{{down, right, right}, 0, 'n', 1, 1},
                      choicecase{{down, right, left}, 0, 'y', 1, 1},
                      choicecase{{down, down, right, down, left, left}, 0, 'y', 0, 0},
                      choicecase{{down, down, down, right, right, right}, 0, 'y', 1, 2},
                      // Tab, letters and Return do nothing on a choice line.
                      choicecase{{down, down, down, 9, 'x', enter, up, up, up, up, right}, 1, 'y',
                                 1, 1}));

TEST_F(settingsdialogs, FrontEndBoxShowsEveryLineAndTheChoicesLit) {
    fe.colourscheme = 1;
    // With flashing off the current line's choice is expected in attribute 9; the tests that open
    // with 'y' expect 8.
    fe.flashing = 'n';
    fe.rescanmode = 2;
    setfield(fe.altromdir, "C:\\ROMS");
    keys({});
    editfeoptions();
    u8 box = schemeattr(1);
    EXPECT_EQ(screen.text(33, 4, 14), "KIRALO OPTIONS");
    EXPECT_EQ(screen.text(2, 7, 33), "Colour Scheme    :    1    2    3");
    EXPECT_EQ(screen.text(2, 11, 35), "Rescan Mode      :   OFF  ON  EXTRA");
    EXPECT_EQ(screen.text(2, 12, 43), "Pictures         :   AUTO  WINDOW  TERMINAL");
    EXPECT_EQ(screen.attr(23, 12), schemeattr(4));  // AUTO, the default
    EXPECT_EQ(screen.attr(29, 12), box);
    EXPECT_EQ(screen.text(2, 17, 18), "Alt. PCX Dir.    :");
    EXPECT_EQ(screen.text(32, 21, 16), "ESCAPE TO FINISH");
    EXPECT_EQ(screen.text(30, 20, 20), "LEFT/RIGHT TO CHANGE");  // on an empty row, nothing moved
    // Box-drawing characters of code page 437: the top left and bottom right corners, then the
    // left end of a dividing line.
    EXPECT_EQ(screen.ch(0, 3), 0xDA);
    EXPECT_EQ(screen.ch(79, 22), 0xD9);
    EXPECT_EQ(screen.ch(0, 5), 0xC3);
    // The label starts at column 2 and "2" is 27 characters into it, hence column 29; "1" is at
    // 24.
    EXPECT_EQ(screen.attr(29, 7), schemeattr(9));  // the current line, "2"
    EXPECT_EQ(screen.attr(24, 7), box);
    EXPECT_EQ(screen.attr(32, 11), schemeattr(4));  // EXTRA
    EXPECT_EQ(screen.attr(23, 11), box);
    EXPECT_EQ(screen.text(2, 14, 8), "C:\\ROMS ");
    EXPECT_EQ(screen.attr(2, 14), 0x0F);
    EXPECT_EQ(screen.attr(77, 14), 0);
}

TEST_F(settingsdialogs, ColoursStayAsTheyWereWhenTheDialogOpened) {
    fe.colourscheme = 0;
    fe.flashing = 'y';
    keys({right, down, right});
    editfeoptions();
    EXPECT_EQ(fe.colourscheme, 1);
    EXPECT_EQ(fe.flashing, 'n');
    // The expected colours come from scheme 0 by index because fe.colourscheme is already 1 here.
    // Entry 8 also shows that the change of flashing to 'n' has not altered the current line's
    // look.
    EXPECT_EQ(screen.attr(31, 8), colourschemes[0][8]);  // OFF, lit as at the start
    EXPECT_EQ(screen.attr(29, 7), colourschemes[0][4]);
    EXPECT_EQ(screen.attr(24, 7), colourschemes[0][1]);
}

// The three directories before, the keys, and the directories after; "!none" is the stored form of
// an unset one.
struct directorycase {
    const char* rom;
    const char* sample;
    const char* pcx;
    platform::keyscript keys;
    const char* romafter;
    const char* sampleafter;
    const char* pcxafter;
};

class directoryfields : public settingsdialogs,
                        public ::testing::WithParamInterface<directorycase> {};

TEST_P(directoryfields, UnsetDirectoriesAreEmptyFieldsAndComeBackUnset) {
    setfield(fe.altromdir, GetParam().rom);
    setfield(fe.altsampledir, GetParam().sample);
    setfield(fe.altpcxdir, GetParam().pcx);
    // Uses type() because these scripts carry their own Escape.
    type(GetParam().keys);
    editfeoptions();
    // Compares the characters; EXPECT_EQ would compare the addresses.
    EXPECT_STREQ(fe.altromdir, GetParam().romafter);
    EXPECT_STREQ(fe.altsampledir, GetParam().sampleafter);
    EXPECT_STREQ(fe.altpcxdir, GetParam().pcxafter);
    EXPECT_EQ(screen.keysleft(), 0u);
}

// Five downs pass the five choice lines and reach the ROM field. In the third case seven downs
// reach the PCX field, which collects "abc"; one up puts 'd' in the sample field, and three more
// lead to the Rescan line, where 'x' is ignored. In the fourth, three backspaces cut the four
// characters of D:\R to "D".
INSTANTIATE_TEST_SUITE_P(
    keys, directoryfields,
    ::testing::Values(
        // Nothing typed: still unset.
        directorycase{"!none", "!none", "!none", {down, down, down, down, down, enter, enter, escape},
                      "!none", "!none", "!none"},
        // Typing into each field in turn; Escape keeps what was typed.
        directorycase{"!none", "!none", "!none",
                      {down, down, down, down, down, 'r', enter, 's', down, 'p', escape},
                      "r", "s", "p"},
        // Return and Down stay on the last field; Up goes back one.
        directorycase{"!none", "!none", "!none",
                      {down, down, down, down, down, down, down, 'a', enter, 'b', down, 'c', up, 'd',
                       up, up, up, 'x', right, escape},
                      "!none", "d", "abc"},
        // An erased directory is unset.
        directorycase{"D:\\R", "S", "!none",
                      {down, down, down, down, down, backspace, backspace, backspace, enter, escape},
                      "D", "S", "!none"},
        directorycase{"D:\\R", "S", "!none",
                      {down, down, down, down, down, enter, backspace, escape}, "D:\\R", "!none",
                      "!none"}));

// One byte holds two switches: 'n' is neither, 'y' logging only, 'd' debugging only and 'b' both.
struct switchcase {
    unsigned char logdebug;
    platform::keyscript keys;
    int cheats;
    unsigned char after;
};

class mameswitches : public settingsdialogs, public ::testing::WithParamInterface<switchcase> {};

TEST_P(mameswitches, EachSwitchKeepsTheOther) {
    fe.cheats = 0;
    fe.logdebug = GetParam().logdebug;
    keys(GetParam().keys);
    editmameoptions();
    EXPECT_EQ(fe.cheats, GetParam().cheats);
    EXPECT_EQ(fe.logdebug, GetParam().after);
    EXPECT_EQ(screen.keysleft(), 0u);
}

// Turning logging off takes 'b' to 'd', and turning debugging off as well takes 'd' to 'n'. Up on
// the first line stays there, so the left that follows turns cheats on.
INSTANTIATE_TEST_SUITE_P(
    keys, mameswitches,
    ::testing::Values(switchcase{'b', {down, right}, 0, 'd'},
                      switchcase{'b', {down, right, down, right}, 0, 'n'},
                      switchcase{'n', {down, left}, 0, 'y'},
                      switchcase{'y', {down, down, left}, 0, 'b'},
                      switchcase{'b', {down, down, right}, 0, 'y'},
                      switchcase{'n', {up, left}, 1, 'n'},
                      switchcase{'n', {left, right}, 0, 'n'},
                      // Down stops at Debugging; letters and Return do nothing.
                      switchcase{'n', {down, down, down, down, 'y', enter, left}, 0, 'd'}));

TEST_F(settingsdialogs, MameBoxShowsTheSwitches) {
    fe.cheats = 1;
    // Debugging without logging, so the two lines must light opposite choices.
    fe.logdebug = 'd';
    fe.flashing = 'y';
    keys({});
    editmameoptions();
    EXPECT_EQ(screen.text(34, 7, 12), "MAME OPTIONS");
    EXPECT_EQ(screen.text(26, 10, 25), "Cheats     :    ON    OFF");
    EXPECT_EQ(screen.text(26, 13, 25), "Debugging  :    ON    OFF");
    EXPECT_EQ(screen.text(32, 16, 16), "ESCAPE TO FINISH");
    EXPECT_EQ(screen.text(30, 15, 20), "LEFT/RIGHT TO CHANGE");
    EXPECT_EQ(screen.ch(24, 6), 0xDA);
    EXPECT_EQ(screen.ch(55, 17), 0xD9);
    EXPECT_EQ(screen.attr(42, 10), schemeattr(8));  // Cheats ON, the current line
    EXPECT_EQ(screen.attr(48, 10), schemeattr(1));
    EXPECT_EQ(screen.attr(48, 12), schemeattr(4));  // Logging OFF
    EXPECT_EQ(screen.attr(42, 13), schemeattr(4));  // Debugging ON
}

}  // namespace

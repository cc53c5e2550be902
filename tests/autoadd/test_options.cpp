// The Auto-Add options dialog: its box cell by cell and what keys choose.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "autoadd/autoadd.h"
#include "db/gamedb.h"
#include "screen/screen.h"
#include "support/fakes.h"
#include "support/screentest.h"

namespace {

using namespace platform::key;
using enum platform::scan;

class optionsdialog : public screentest {};

TEST_F(optionsdialog, BoxAndStartingValues) {
    // The keys must be queued before the dialog runs, as it returns only on Escape. What it drew
    // stays on the fake screen and is checked afterwards.
    screen.type("\x1b");
    autoaddsettings settings;
    autoaddoptions(settings);
    EXPECT_EQ(screen.keysleft(), 0u);

    u8 box = schemeattr(1);
    EXPECT_EQ(screen.ch(12, 4), 0xDA);
    EXPECT_EQ(screen.ch(13, 4), 0xC4);
    EXPECT_EQ(screen.ch(67, 4), 0xBF);
    EXPECT_EQ(screen.ch(12, 6), 0xC3);
    EXPECT_EQ(screen.ch(67, 6), 0xB4);
    EXPECT_EQ(screen.ch(12, 22), 0xC0);
    EXPECT_EQ(screen.ch(67, 22), 0xD9);
    // Row 6 is the dividing line, whose ends are the tees checked above, so it has no side bars.
    for (int row = 5; row <= 21; ++row) {
        if (row == 6) continue;
        EXPECT_EQ(screen.ch(12, row), 0xB3) << row;
        EXPECT_EQ(screen.ch(67, row), 0xB3) << row;
    }
    EXPECT_EQ(screen.text(12, 5, 56), "\xB3" + std::string(22, ' ') + "Auto-Add!" + std::string(23, ' ') + "\xB3");
    // The order here is the item order, with item 0 on row 8. The key scripts count their Downs by
    // it, so a new line in the dialog shifts every script that goes past it.
    const char* labels[8] = {"Confirm every game found", "Edit each game straight away",
                             "Add games you don't have", "Add clones", "Call -listclones for Base",
                             "Add mechanical sets", "Add BIOS sets", "Add sets that do not work"};
    for (int i = 0; i < 8; ++i) {
        // The row is read from column 13, so the label starts at column 14 and the colon stands at
        // column 44. YES then begins at column 51 and NO at column 58, the two columns whose
        // colours are checked below.
        std::string row = screen.text(13, 8 + i, 54);
        EXPECT_EQ(row.substr(1, std::strlen(labels[i])), labels[i]);
        EXPECT_EQ(row.substr(1 + std::strlen(labels[i]), 30 - std::strlen(labels[i])),
                  std::string(30 - std::strlen(labels[i]), ' ')) << i;
        EXPECT_EQ(row.substr(31), ":      YES    NO       ") << i;
    }
    EXPECT_EQ(screen.text(13, 7, 54), std::string(54, ' '));
    EXPECT_EQ(screen.text(13, 16, 54), std::string(54, ' '));
    EXPECT_EQ(screen.text(14, 17, 31), "Add only games beginning with :");
    EXPECT_EQ(screen.text(14, 18, 31), "EXE file to interrogate       :");
    EXPECT_EQ(screen.text(13, 19, 54), std::string(54, ' '));
    EXPECT_EQ(screen.text(13, 21, 54), std::string(15, ' ') + "PRESS ESCAPE TO CONTINUE" + std::string(15, ' '));
    EXPECT_EQ(screen.attr(30, 21), box);
    EXPECT_EQ(screen.text(13, 20, 54), std::string(17, ' ') + "LEFT/RIGHT TO CHANGE" + std::string(17, ' '));

    // Item 0 in the marker colour; the other choices in attribute 4 / 1:
    // mechanical and BIOS sets NO, sets that do not work YES.
    EXPECT_EQ(screen.attr(58, 8), schemeattr(8));
    EXPECT_EQ(screen.attr(51, 8), box);
    EXPECT_EQ(screen.attr(58, 9), schemeattr(4));
    EXPECT_EQ(screen.attr(51, 9), box);
    // Row 11 is item 3, "Add clones", which starts at YES, so the chosen colour is at column 51
    // and NO has the box's colour.
    EXPECT_EQ(screen.attr(51, 11), schemeattr(4));
    EXPECT_EQ(screen.attr(58, 11), box);
    for (int row : {13, 14}) {
        EXPECT_EQ(screen.attr(58, row), schemeattr(4)) << row;
        EXPECT_EQ(screen.attr(51, row), box) << row;
    }
    EXPECT_EQ(screen.attr(51, 15), schemeattr(4));
    EXPECT_EQ(screen.attr(58, 15), box);
    // The prefix is empty at the start, and both cells of its field have attribute 0.
    EXPECT_EQ(screen.attr(47, 17), 0);
    EXPECT_EQ(screen.attr(48, 17), 0);
    // The name's field is nine cells wide. Cells holding text have attribute 15, the unused ones
    // 0, as the last cell at column 55 shows.
    EXPECT_EQ(screen.text(47, 18, 9), "MAME     ");
    EXPECT_EQ(screen.attr(47, 18), 15);
    EXPECT_EQ(screen.attr(55, 18), 0);
}

// The dialog opens with the settings it is given (the last run's choices).
TEST_F(optionsdialog, StartsFromTheSettingsGiven) {
    screen.type("\x1b");
    autoaddsettings settings;
    // Each value set here differs from its default, so a dialog that started from the defaults
    // would fail the checks. Escape alone must also hand all of them back unchanged.
    settings.confirmeach = true;
    settings.addmechanical = true;
    settings.addnotworking = false;
    setfield(settings.prefix, "Q");
    setfield(settings.listexe, "XMAME");
    autoaddoptions(settings);
    EXPECT_TRUE(settings.confirmeach);
    EXPECT_TRUE(settings.addmechanical);
    EXPECT_FALSE(settings.addnotworking);
    EXPECT_STREQ(settings.prefix, "Q");
    EXPECT_STREQ(settings.listexe, "XMAME");
    EXPECT_EQ(screen.attr(51, 8), schemeattr(8));  // item 0, YES, in the marker colour
    EXPECT_EQ(screen.attr(51, 13), schemeattr(4));
    EXPECT_EQ(screen.attr(58, 13), schemeattr(1));
    // Row 15 is item 7, here set to NO, so its colours are the other way round from those of the
    // default settings.
    EXPECT_EQ(screen.attr(58, 15), schemeattr(4));
    EXPECT_EQ(screen.attr(51, 15), schemeattr(1));
    EXPECT_EQ(screen.text(47, 17, 2), "Q ");
    EXPECT_EQ(screen.text(47, 18, 9), "XMAME    ");
}

TEST_F(optionsdialog, SteadyMarkerWhenFlashingIsOff) {
    // With flashing off the marker is drawn in scheme colour 9 instead of 8.
    gamedb.feoptions.flashing = 'n';
    screen.keys({down, left, escape});
    autoaddsettings settings;
    autoaddoptions(settings);
    EXPECT_EQ(screen.attr(51, 9), schemeattr(9));
    EXPECT_EQ(screen.attr(58, 9), schemeattr(1));
    // Once the marker has moved on, item 0's NO goes back to the ordinary colour for a chosen
    // value.
    EXPECT_EQ(screen.attr(58, 8), schemeattr(4));  // item 0 left behind
}

// The eight flags stand in the dialog's item order, so a case's row can be read against its keys.
struct keycase {
    const char* label;
    platform::keyscript keys;
    bool confirmeach, editeach, addmissing, addclones, listclones, addmechanical, addbios, addnotworking;
    // The prefix is one character, put in upper case: 'p' gives "P". A blank or the character 200
    // leaves it empty.
    const char* prefix;
    // The name is typed in upper case, and one left empty comes back as MAME. In "exestays" four
    // backspaces clear MAME, and neither Enter nor Down leaves the last line, so '2' and 'b' still
    // join on to give XMAME2B.
    const char* listexe;
};

class optionkeys : public optionsdialog, public ::testing::WithParamInterface<keycase> {};

TEST_P(optionkeys, GiveTheSettings) {
    const keycase& c = GetParam();
    screen.keys(c.keys);
    autoaddsettings settings;
    autoaddoptions(settings);
    // An Escape acted on too early, or a key that ended the dialog, would leave part of the script
    // unread.
    EXPECT_EQ(screen.keysleft(), 0u);
    EXPECT_EQ(settings.confirmeach, c.confirmeach);
    EXPECT_EQ(settings.editeach, c.editeach);
    EXPECT_EQ(settings.addmissing, c.addmissing);
    EXPECT_EQ(settings.addclones, c.addclones);
    EXPECT_EQ(settings.listclones, c.listclones);
    EXPECT_EQ(settings.addmechanical, c.addmechanical);
    EXPECT_EQ(settings.addbios, c.addbios);
    EXPECT_EQ(settings.addnotworking, c.addnotworking);
    EXPECT_STREQ(settings.prefix, c.prefix);
    EXPECT_STREQ(settings.listexe, c.listexe);
}

// Two groups because a script mixes scan codes for the arrow and function keys with plain
// characters for Escape, Backspace and Enter.
constexpr platform::scan D = down, U = up, L = left, R = right, F1 = f1, End = end;
constexpr unsigned char esc = escape, bs = backspace, ret = enter;

// In "everyline" Down and Left set items 1 and 2 to YES, Down and Right set items 3 and 4 to NO,
// then Up and Left turn item 3 back to YES, so clones end as they began. "upstaysattop" shows that
// Up does not wrap round from item 0 and that End, F1 and a letter change nothing on a YES/NO
// line. In "exeuptoprefix" Enter moves from the prefix to the name and Up goes back.
INSTANTIATE_TEST_SUITE_P(
    cases, optionkeys,
    ::testing::Values(
        keycase{"defaults", {esc}, false, false, false, true, true, false, false, true, "", "MAME"},
        keycase{"leftyes", {L, esc}, true, false, false, true, true, false, false, true, "", "MAME"},
        keycase{"upstaysattop", {U, U, L, End, F1, 'y', esc}, true, false, false, true, true, false, false, true,
                "", "MAME"},
        keycase{"everyline", {D, L, D, L, D, R, D, R, U, L, esc},
                false, true, true, true, false, false, false, true, "", "MAME"},
        keycase{"newlines", {D, D, D, D, D, L, D, L, D, R, esc},
                false, false, false, true, true, true, true, false, "", "MAME"},
        keycase{"newlinesback", {D, D, D, D, D, L, R, D, D, R, L, esc},
                false, false, false, true, true, false, false, true, "", "MAME"},
        keycase{"prefixupper", {D, D, D, D, D, D, D, D, 'p', esc}, false, false, false, true, true, false, false, true,
                "P", "MAME"},
        keycase{"prefixblank", {D, D, D, D, D, D, D, D, ' ', ret, esc}, false, false, false, true, true, false, false,
                true, "", "MAME"},
        keycase{"prefixhigh", {D, D, D, D, D, D, D, D, 200, esc}, false, false, false, true, true, false, false, true,
                "", "MAME"},
        keycase{"prefixupgoesback", {D, D, D, D, D, D, D, D, U, R, esc},
                false, false, false, true, true, false, false, false, "", "MAME"},
        keycase{"exestays", {D, D, D, D, D, D, D, D, D, bs, bs, bs, bs, 'x', 'm', 'a', 'm', 'e', ret, '2', D, 'b', esc},
                false, false, false, true, true, false, false, true, "", "XMAME2B"},
        keycase{"exeemptied", {D, D, D, D, D, D, D, D, D, bs, bs, bs, bs, esc}, false, false, false, true, true, false,
                false, true, "", "MAME"},
        keycase{"exeuptoprefix", {D, D, D, D, D, D, D, D, ret, U, 'q', esc}, false, false, false, true, true, false,
                false, true, "Q", "MAME"}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace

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
    screen.type("\x1b");
    autoaddsettings settings;
    settings.confirmeach = true;  // every run starts from the defaults
    autoaddoptions(settings);
    EXPECT_FALSE(settings.confirmeach);

    u8 box = schemeattr(1);
    EXPECT_EQ(screen.ch(12, 4), 0xDA);
    EXPECT_EQ(screen.ch(13, 4), 0xC4);
    EXPECT_EQ(screen.ch(67, 4), 0xBF);
    EXPECT_EQ(screen.ch(12, 6), 0xC3);
    EXPECT_EQ(screen.ch(67, 6), 0xB4);
    EXPECT_EQ(screen.ch(12, 19), 0xC0);
    EXPECT_EQ(screen.ch(67, 19), 0xD9);
    for (int row = 5; row <= 18; ++row) {
        if (row == 6) continue;
        EXPECT_EQ(screen.ch(12, row), 0xB3) << row;
        EXPECT_EQ(screen.ch(67, row), 0xB3) << row;
    }
    EXPECT_EQ(screen.text(12, 5, 56), "\xB3" + std::string(22, ' ') + "Auto-Add!" + std::string(23, ' ') + "\xB3");
    const char* labels[5] = {"Confirm every game found", "Edit each game straight away",
                             "Add games you don't have", "Add clones", "Call -listclones for Base"};
    for (int i = 0; i < 5; ++i) {
        std::string row = screen.text(13, 8 + i, 54);
        EXPECT_EQ(row.substr(1, std::strlen(labels[i])), labels[i]);
        EXPECT_EQ(row.substr(31), ":      YES    NO       ") << i;
    }
    EXPECT_EQ(screen.text(13, 7, 54), std::string(54, ' '));
    EXPECT_EQ(screen.text(14, 14, 31), "Add only games beginning with :");
    EXPECT_EQ(screen.text(14, 15, 31), "EXE file to interrogate       :");
    EXPECT_EQ(screen.text(13, 18, 54), std::string(15, ' ') + "PRESS ESCAPE TO CONTINUE" + std::string(15, ' '));
    EXPECT_EQ(screen.attr(30, 18), box);
    EXPECT_EQ(screen.text(13, 17, 54), std::string(17, ' ') + "LEFT/RIGHT TO CHANGE" + std::string(17, ' '));

    // Item 0 in the marker colour; the other choices in attribute 4 / 1.
    EXPECT_EQ(screen.attr(58, 8), schemeattr(8));
    EXPECT_EQ(screen.attr(51, 8), box);
    EXPECT_EQ(screen.attr(58, 9), schemeattr(4));
    EXPECT_EQ(screen.attr(51, 9), box);
    EXPECT_EQ(screen.attr(51, 11), schemeattr(4));
    EXPECT_EQ(screen.attr(58, 11), box);
    EXPECT_EQ(screen.attr(47, 14), 0);
    EXPECT_EQ(screen.attr(48, 14), 0);
    EXPECT_EQ(screen.text(47, 15, 9), "MAME     ");
    EXPECT_EQ(screen.attr(47, 15), 15);
    EXPECT_EQ(screen.attr(55, 15), 0);
}

TEST_F(optionsdialog, SteadyMarkerWhenFlashingIsOff) {
    gamedb.feoptions.flashing = 'n';
    screen.keys({down, left, escape});
    autoaddsettings settings;
    autoaddoptions(settings);
    EXPECT_EQ(screen.attr(51, 9), schemeattr(9));
    EXPECT_EQ(screen.attr(58, 9), schemeattr(1));
    EXPECT_EQ(screen.attr(58, 8), schemeattr(4));  // item 0 left behind
}

struct keycase {
    const char* label;
    platform::keyscript keys;
    bool confirmeach, editeach, addmissing, addclones, listclones;
    const char* prefix;
    const char* listexe;
};

class optionkeys : public optionsdialog, public ::testing::WithParamInterface<keycase> {};

TEST_P(optionkeys, GiveTheSettings) {
    const keycase& c = GetParam();
    screen.keys(c.keys);
    autoaddsettings settings;
    autoaddoptions(settings);
    EXPECT_EQ(screen.keysleft(), 0u);
    EXPECT_EQ(settings.confirmeach, c.confirmeach);
    EXPECT_EQ(settings.editeach, c.editeach);
    EXPECT_EQ(settings.addmissing, c.addmissing);
    EXPECT_EQ(settings.addclones, c.addclones);
    EXPECT_EQ(settings.listclones, c.listclones);
    EXPECT_STREQ(settings.prefix, c.prefix);
    EXPECT_STREQ(settings.listexe, c.listexe);
}

constexpr platform::scan D = down, U = up, L = left, R = right, F1 = f1, End = end;
constexpr unsigned char esc = escape, bs = backspace, ret = enter;

INSTANTIATE_TEST_SUITE_P(
    cases, optionkeys,
    ::testing::Values(
        keycase{"defaults", {esc}, false, false, false, true, true, "", "MAME"},
        keycase{"leftyes", {L, esc}, true, false, false, true, true, "", "MAME"},
        keycase{"upstaysattop", {U, U, L, End, F1, 'y', esc}, true, false, false, true, true, "", "MAME"},
        keycase{"everyline", {D, L, D, L, D, R, D, R, U, L, esc},
                false, true, true, true, false, "", "MAME"},
        keycase{"prefixupper", {D, D, D, D, D, 'p', esc}, false, false, false, true, true, "P", "MAME"},
        keycase{"prefixblank", {D, D, D, D, D, ' ', ret, esc}, false, false, false, true, true, "", "MAME"},
        keycase{"prefixhigh", {D, D, D, D, D, 200, esc}, false, false, false, true, true, "", "MAME"},
        keycase{"prefixupgoesback", {D, D, D, D, D, U, R, esc},
                false, false, false, true, false, "", "MAME"},
        keycase{"exestays", {D, D, D, D, D, D, bs, bs, bs, bs, 'x', 'm', 'a', 'm', 'e', ret, '2', D, 'b', esc},
                false, false, false, true, true, "", "XMAME2B"},
        keycase{"exeemptied", {D, D, D, D, D, D, bs, bs, bs, bs, esc}, false, false, false, true, true, "", "MAME"},
        keycase{"exeuptoprefix", {D, D, D, D, D, ret, U, 'q', esc}, false, false, false, true, true, "Q", "MAME"}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace

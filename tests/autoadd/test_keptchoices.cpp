// F2's choices kept in kiralo.cfg: the side file's bytes after a run, the
// next run opening with them, and damaged values read as the defaults.
#include <gtest/gtest.h>

#include <string>

#include "autoadd/autoadd.h"
#include "autoaddfixture.h"
#include "browser/browser.h"
#include "db/settings.h"

namespace autoaddtest {
namespace {

// From the main loop: F2, the dialog's keys, Escape, Y, a key for the
// summary, then Escape to leave the program's loop.
void addfromlist(platform::faketerminal& screen, std::initializer_list<platform::scriptkey> dialogkeys) {
    screen.keys({f2});
    screen.keys(dialogkeys);
    screen.type("\x1bY \x1b");
}

TEST_F(autoaddrun, ChoicesAreKeptForTheNextRun) {
    // Add clones: NO; Add mechanical sets: YES; Add sets that do not work: NO; prefix P.
    addfromlist(screen, {down, down, down, right, down, down, left, down, down, right, down, 'p'});
    browse();
    EXPECT_EQ(readbytes("kiralo.cfg"),
              "autoadd_addclones=no\n"
              "autoadd_addmechanical=yes\n"
              "autoadd_addnotworking=no\n"
              "autoadd_prefix=P\n");
    EXPECT_EQ(calls(), "-listclones\n-listfull -noclones\n");
    EXPECT_EQ(screen.keysleft(), 0u);

    // The next F2 opens with them: Escape at once asks without clones again,
    // and the file stays as it was.
    fs::remove("calls.log");
    addfromlist(screen, {});
    browse();
    EXPECT_EQ(calls(), "-listclones\n-listfull -noclones\n");
    EXPECT_EQ(readbytes("kiralo.cfg"),
              "autoadd_addclones=no\n"
              "autoadd_addmechanical=yes\n"
              "autoadd_addnotworking=no\n"
              "autoadd_prefix=P\n");

    // Back to the defaults: the lines stay, with the default values.
    addfromlist(screen, {down, down, down, left, down, down, right, down, down, left, down, 8});
    browse();
    EXPECT_EQ(readbytes("kiralo.cfg"),
              "autoadd_addclones=yes\n"
              "autoadd_addmechanical=no\n"
              "autoadd_addnotworking=yes\n"
              "autoadd_prefix=\n");
}

TEST_F(autoaddrun, ChoicesLeftAtTheirDefaultsWriteNoFile) {
    addfromlist(screen, {});
    browse();
    EXPECT_FALSE(fs::exists("kiralo.cfg"));
    EXPECT_TRUE(fs::exists("kiralo.ini"));
}

// Kept even when the question is answered N.
TEST_F(autoaddrun, ChoicesAreKeptWhenNothingIsRun) {
    screen.keys({f2, left});
    screen.type("\x1bN\x1b");
    browse();
    EXPECT_EQ(readbytes("kiralo.cfg"), "autoadd_confirmeach=yes\n");
    EXPECT_EQ(calls(), "");
}

struct keptcase {
    const char* label;
    const char* file;
    bool confirmeach, addclones, addbios, addnotworking;
    const char* prefix;
    const char* listexe;
};

class keptvalues : public screentest, public ::testing::WithParamInterface<keptcase> {};

TEST_P(keptvalues, ReadAsTheDefaultsWhenDamaged) {
    const keptcase& c = GetParam();
    sidesettings.taketext(c.file);
    autoaddsettings settings = keptchoices();
    EXPECT_EQ(settings.confirmeach, c.confirmeach);
    EXPECT_EQ(settings.addclones, c.addclones);
    EXPECT_EQ(settings.addbios, c.addbios);
    EXPECT_EQ(settings.addnotworking, c.addnotworking);
    EXPECT_FALSE(settings.editeach);
    EXPECT_FALSE(settings.addmechanical);
    EXPECT_STREQ(settings.prefix, c.prefix);
    EXPECT_STREQ(settings.listexe, c.listexe);
}

INSTANTIATE_TEST_SUITE_P(
    cases, keptvalues,
    ::testing::Values(
        keptcase{"none", "", false, true, false, true, "", "MAME"},
        keptcase{"allset",
                 "autoadd_confirmeach=yes\nautoadd_addclones=no\nautoadd_addbios=yes\r\n"
                 "autoadd_addnotworking=no\nautoadd_prefix=x\nautoadd_listexe=xmame2b\n",
                 true, false, true, false, "X", "XMAME2B"},
        keptcase{"damaged",
                 "autoadd_confirmeach=YES\nautoadd_addclones=maybe\nautoadd_addbios=\n"
                 "autoadd_addnotworking=no \nautoadd_prefix=pq\nautoadd_listexe=ninechars\n",
                 false, true, false, true, "", "MAME"},
        keptcase{"unprintable", "autoadd_prefix= \nautoadd_listexe=MY MAME\n", false, true, false, true, "", "MAME"},
        keptcase{"lastlinewins", "autoadd_addbios=yes\nautoadd_addbios=no\n", false, true, false, true, "", "MAME"}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace autoaddtest

// What the emulator's facts about each set leave out of auto-add, what the
// walk counts, and the box that tells it.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "autoadd/autoadd.h"
#include "autoaddfixture.h"
#include "db/setfacts.h"

namespace autoaddtest {
namespace {

// Facts for some of the fixture's sets; the others are not known and are
// added as they always were.
class withfacts : public autoaddrun {
protected:
    // The base set-up runs first, then the shared setfactsdb is emptied, so the facts below are
    // the only ones known. Of the sets the tests expect, pacmanjpm and puckman get none on
    // purpose: they stand for sets the emulator says nothing about.
    void SetUp() override {
        autoaddrun::SetUp();
        setfactsdb.clear();
        addfacts("dkong", [](setfacts& f) { f.mechanical = true; });
        addfacts("mspacman", [](setfacts& f) { f.bios = true; });
        // A device that is also a clone. It falls under biosordevice and not under clones, which
        // is why that count is 2 by default (mspacman and galaga) and still 1 when BIOS sets are
        // asked for.
        addfacts("galaga", [](setfacts& f) {
            f.device = true;
            f.cloneof = "galagao";
        });
        addfacts("xevious", [](setfacts& f) { f.driver = setstatus::preliminary; });
        // Imperfect and good drivers both count as working. With "Add sets that do not work" at
        // NO, only the preliminary xevious drops out.
        addfacts("pacman", [](setfacts& f) { f.driver = setstatus::imperfect; });
        addfacts("nodesc", [](setfacts& f) { f.driver = setstatus::good; });
    }
    void TearDown() override {
        // setfactsdb outlives the fixture, so it is emptied here or the next test would start with
        // these facts.
        setfactsdb.clear();
        autoaddrun::TearDown();
    }
    // Starts from a default setfacts with just the name filled in, lets the caller change what
    // matters, and adds the result. Everything a test does not mention therefore keeps its default
    // value.
    template <typename change>
    void addfacts(const char* name, change what) {
        setfacts facts;
        facts.name = name;
        what(facts);
        setfactsdb.add(facts);
    }
};

struct leftoutcase {
    const char* label;
    platform::keyscript dialogkeys;
    std::vector<std::string> added;  // in title order
    int mechanical, biosordevice, notworking;
};

// Built on withfacts, so the facts are laid out afresh before every case.
class leftout : public withfacts, public ::testing::WithParamInterface<leftoutcase> {};

TEST_P(leftout, ByTheFactsOfEachSet) {
    const leftoutcase& c = GetParam();
    // autoadd() is called directly, so no F2 is needed: the case's keys go to the dialog, Escape
    // closes it and Y answers the question that follows.
    screen.keys(c.dialogkeys);
    screen.type("\x1bY");
    std::optional<walkcounts> counts = autoadd();
    // Stops the test here when autoadd() gives no counts, as the optional is dereferenced below.
    ASSERT_TRUE(counts);
    EXPECT_EQ(names(), c.added);
    EXPECT_EQ(counts->added, static_cast<int>(c.added.size()));
    EXPECT_EQ(counts->mechanical, c.mechanical);
    EXPECT_EQ(counts->biosordevice, c.biosordevice);
    // Each list entry lands in one count only. The defaults give 5 added, 1 mechanical, 2 BIOS or
    // device, 0 not working, 1 long name, 1 already there and 1 missing, 11 entries in all; the
    // other cases add up to 11 as well.
    EXPECT_EQ(counts->notworking, c.notworking);
    EXPECT_EQ(counts->longname, 1);    // pacmanjpmbootleg1
    EXPECT_EQ(counts->indatabase, 1);  // pacman listed twice
    EXPECT_TRUE(counts->checkedroms);
    EXPECT_EQ(counts->romsmissing, 1);  // noise1x
    EXPECT_EQ(screen.keysleft(), 0u);
}

// Left chooses YES and Right NO. The number of Downs is the dialog's item number, counted from 0:
// five reach mechanical sets, six BIOS sets, seven the sets that do not work.
constexpr platform::scan D = down, L = left, R = right;

// The device (galaga) is never added; the others as the three lines say.
INSTANTIATE_TEST_SUITE_P(
    cases, leftout,
    ::testing::Values(
        leftoutcase{"defaults", {}, {"nodesc", "pacmanjpm", "pacman", "puckman", "xevious"}, 1, 2, 0},
        leftoutcase{"mechanical", {D, D, D, D, D, L}, {"dkong", "nodesc", "pacmanjpm", "pacman", "puckman", "xevious"},
                    0, 2, 0},
        leftoutcase{"bios", {D, D, D, D, D, D, L},
                    {"nodesc", "mspacman", "pacmanjpm", "pacman", "puckman", "xevious"}, 1, 1, 0},
        leftoutcase{"notworking", {D, D, D, D, D, D, D, R}, {"nodesc", "pacmanjpm", "pacman", "puckman"}, 1, 2, 1},
        leftoutcase{"everything", {D, D, D, D, D, L, D, L},
                    {"dkong", "nodesc", "mspacman", "pacmanjpm", "pacman", "puckman", "xevious"}, 0, 1, 0}),
    [](const auto& info) { return std::string(info.param.label); });

// The old list layout gives no facts: every set is added as before, and
// nothing is counted as mechanical, BIOS or not working.
TEST_F(autoaddrun, SetsWithoutFactsAreAddedAsBefore) {
    writelists(oldfull, oldclones);
    // With no facts at all, even the NO chosen for sets that do not work must leave nothing out,
    // xevious included.
    setfactsdb.clear();
    choose({D, D, D, D, D, D, D, R});
    std::optional<walkcounts> counts = autoadd();
    ASSERT_TRUE(counts);
    EXPECT_EQ(counts->added, 8);
    EXPECT_EQ(counts->clones, 4);  // puckman, galaga, pacmanjpm, xevious
    EXPECT_EQ(counts->mechanical + counts->biosordevice + counts->notworking, 0);
}

// Clones by the facts where they are known, else by the clone list.
TEST_F(withfacts, ClonesCountedFromFactsAndCloneList) {
    // This shorter clone list names puckman alone, so pacmanjpm, a clone by the old list, is not
    // counted as one here.
    writelists(currentfull, "Name: Clone of:\npuckman pacman\n");
    // find gives a pointer into the table, so this edits the entry SetUp added. The clone list
    // says nothing of xevious, so its being counted can come only from the facts.
    setfactsdb.find("xevious")->cloneof = "xeviousa";
    choose({D, D, D, D, D, D, L});  // BIOS sets too
    std::optional<walkcounts> counts = autoadd();
    ASSERT_TRUE(counts);
    EXPECT_EQ(counts->added, 6);
    EXPECT_EQ(counts->clones, 2);  // puckman from the list, xevious from its facts
}

// A set the emulator says cannot be run is never added, whatever is asked.
TEST_F(withfacts, SetsThatCannotRunAreNeverAdded) {
    // pacmanjpm had no facts before this. The keys are those of the "everything" case, and the
    // expected names are that case's list without pacmanjpm.
    addfacts("pacmanjpm", [](setfacts& f) { f.runnable = false; });
    choose({D, D, D, D, D, L, D, L});
    std::optional<walkcounts> counts = autoadd();
    ASSERT_TRUE(counts);
    EXPECT_EQ(names(), (std::vector<std::string>{"dkong", "nodesc", "mspacman", "pacman", "puckman", "xevious"}));
}

// Helpers for reading the summary box, which spans columns 12 to 67 and so has 54 text cells
// starting at column 13.
class summarybox : public autoaddrun {
protected:
    // The box's text rows from the first, without the side bars.
    std::vector<std::string> rows(int first, int last) const {
        std::vector<std::string> texts;
        for (int row = first; row <= last; ++row) texts.push_back(screen.text(13, row, 54));
        return texts;
    }
    // The text must not be longer than 54 characters: the subtraction is unsigned and would wrap
    // to a huge length.
    static std::string padded(const std::string& text) { return text + std::string(54 - text.size(), ' '); }
    // The label is filled to 34 cells, then come a colon and the number set right in 8 cells. "
    // Games added" with 8 gives 13 characters, 21 blanks, the colon, 7 blanks and the 8, and
    // padded() fills the remaining 11 cells.
    static std::string counted(const std::string& label, int count) {
        std::string text = label + std::string(34 - label.size(), ' ') + ":";
        std::string number = std::to_string(count);
        return padded(text + std::string(8 - number.size(), ' ') + number);
    }
    void expectframe(int top, int bottom) {
        EXPECT_EQ(screen.ch(12, top), 0xDA);
        EXPECT_EQ(screen.ch(67, top), 0xBF);
        EXPECT_EQ(screen.ch(12, top + 2), 0xC3);
        EXPECT_EQ(screen.ch(12, bottom), 0xC0);
        EXPECT_EQ(screen.ch(67, bottom), 0xD9);
        for (int row = top + 1; row < bottom; ++row) {
            // The row under the title is the dividing line, with a tee at its left end instead of
            // a side bar.
            if (row == top + 2) continue;
            EXPECT_EQ(screen.ch(67, row), 0xB3) << row;
        }
        EXPECT_EQ(screen.text(13, top + 1, 54), padded(std::string(22, ' ') + "Auto-Add!"));
        EXPECT_EQ(screen.text(13, bottom - 1, 54), padded(std::string(14, ' ') + "PRESS ANY KEY TO CONTINUE"));
        for (int col = 12; col < 68; ++col) EXPECT_EQ(screen.attr(col, (top + bottom) / 2), schemeattr(5)) << col;
    }
};

TEST_F(summarybox, TellsWhatWasAddedAndLeftOut) {
    choose({});
    std::optional<walkcounts> counts = autoadd();
    ASSERT_TRUE(counts);
    // The key is queued before the call because the summary waits for one; keysleft below shows
    // that it was taken.
    screen.type(" ");
    showaddsummary(*counts);
    EXPECT_EQ(screen.keysleft(), 0u);
    // Seventeen rows centred on a screen of 25 start at row 4. Rows 7 to 18 lie between the
    // dividing line and the prompt.
    expectframe(4, 20);
    EXPECT_EQ(rows(7, 18), (std::vector<std::string>{
                               padded(""),
                               counted("  Games added", 8),
                               counted("    of them clones", 4),
                               padded(""),
                               padded("  Left out:"),
                               counted("    mechanical sets", 0),
                               counted("    BIOS sets and devices", 0),
                               counted("    sets that do not work", 0),
                               counted("    names too long", 1),
                               counted("    already in the database", 1),
                               counted("    ROM sets missing", 1),
                               padded(""),
                           }));
}

// With the games one asks for whether or not their ROM sets are there,
// none is counted as missing.
TEST_F(summarybox, NoMissingLineWhenMissingSetsAreAdded) {
    // Two Downs reach "Add games you don't have" and Left sets it to YES. noise1x is then added
    // too, making 9 games instead of 8.
    choose({down, down, left});
    std::optional<walkcounts> counts = autoadd();
    ASSERT_TRUE(counts);
    screen.type(" ");
    showaddsummary(*counts);
    // The box loses its last counted line. Sixteen rows give (25 - 16) / 2 = 4 in whole numbers,
    // so the top stays and only the bottom moves up.
    expectframe(4, 19);
    EXPECT_EQ(screen.text(13, 8, 54), counted("  Games added", 9));
    EXPECT_EQ(screen.text(13, 16, 54), counted("    already in the database", 1));
    EXPECT_EQ(screen.text(13, 17, 54), padded(""));
}

struct nothingcase {
    const char* label;
    bool romsfolder;
    const char* altromdir;  // "!none" when none is set
    std::vector<std::string> folders;
};

class nothingfound : public summarybox, public ::testing::WithParamInterface<nothingcase> {};

TEST_P(nothingfound, NamesTheFoldersLookedIn) {
    const nothingcase& c = GetParam();
    fs::remove_all("roms");
    if (c.romsfolder) fs::create_directory("roms");
    // Made in every case, so "altroms" is always there, while "gone" never is and must be shown as
    // such.
    fs::create_directory("altroms");
    setfield(gamedb.feoptions.altromdir, c.altromdir);
    choose({});
    std::optional<walkcounts> counts = autoadd();
    ASSERT_TRUE(counts);
    EXPECT_EQ(gamedb.count, 0);
    screen.type(" ");
    showaddsummary(*counts);
    std::vector<std::string> wanted = {padded(""), padded("  No new games were found!"),
                                       padded("  ROM sets were looked for in:")};
    for (const std::string& folder : c.folders) wanted.push_back(padded(folder));
    wanted.push_back(padded(""));
    wanted.push_back(padded("  Left out:"));
    // The height is 17 rows plus one for each folder. One folder gives (25 - 18) / 2 = 3 and a
    // bottom at row 20; two folders give 3 again and a bottom at row 21.
    int top = (25 - (static_cast<int>(c.folders.size()) + 17)) / 2;
    expectframe(top, top + static_cast<int>(c.folders.size()) + 16);
    // Three opening lines, the folders, a blank and "Left out:" make 5 rows plus the folders. The
    // last counted line is six rows further down; its 11 includes the long name and the second
    // pacman, so a missing ROM set is counted ahead of those two reasons.
    EXPECT_EQ(rows(top + 3, top + 7 + static_cast<int>(c.folders.size())), wanted);
    // Every entry of the list with a name, pacman twice.
    EXPECT_EQ(screen.text(13, top + 13 + static_cast<int>(c.folders.size()), 54),
              counted("    ROM sets missing", 11));
}

INSTANTIATE_TEST_SUITE_P(
    cases, nothingfound,
    ::testing::Values(nothingcase{"noromsfolder", false, "!none", {"    roms  (not there)"}},
                      nothingcase{"emptyromsfolder", true, "!none", {"    roms"}},
                      nothingcase{"alternative", false, "altroms", {"    roms  (not there)", "    altroms"}},
                      nothingcase{"alternativemissing", true, "gone",
                                  {"    roms", "    gone  (not there)"}}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace autoaddtest

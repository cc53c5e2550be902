// kiralo.own: the favourites and plays read and written back as bytes,
// damaged lines set aside once, an unreadable file never replaced.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "db/inifile.h"
#include "db/owngames.h"
#include "support/tempfolder.h"

namespace {

namespace fs = std::filesystem;

// Edits a table of favourites and plays, writes it as text lines and reads it back, checking the
// bytes and what is left on the disk. Edits change the table alone; writeowngames puts its text in
// the file, and readowngames fills a table and returns an outcome with the lines it could not use,
// which keepaside can add to another file. This remark heads every text the table gives, even that
// of an empty table, so the expected bytes begin with it.
const std::string remark = "# KIRALO's own games: set name, * favourite or -, plays, seconds played, last end or -\n";

class owngamestest : public ::testing::Test {
protected:
    // The setting is not part of the table or the folder and would outlast the test that turns it
    // on; resetting it here also covers a test that stops at a failed assertion.
    void TearDown() override { setonlylooking(false); }
    tempfolder folder;
    owngamestable table;
};

TEST_F(owngamestest, FavouritesAndPlaysWrittenInNameOrderAndReadBack) {
    ASSERT_TRUE(table.setfavourite("pacman", true));
    // Names are folded to lower case, so this play and the next fall on one entry: 2 plays, 125 +
    // 3 = 128 seconds, and the later end.
    ASSERT_TRUE(table.recordplay("Galaga", 125, "2027-01-01 14:02:05"));
    ASSERT_TRUE(table.recordplay("galaga", 3, "2027-01-02 09:00:00"));
    ASSERT_TRUE(writeowngames("kiralo.own", table));
    EXPECT_EQ(readbytes("kiralo.own"), remark +
                                           "galaga           - 2 128 2027-01-02 09:00:00\n"
                                           "pacman           * 0 0 -\n");
    owngamestable back;
    ownreadresult read = readowngames("kiralo.own", back);
    EXPECT_EQ(read.outcome, ownread::read);
    EXPECT_TRUE(read.damaged.empty());
    EXPECT_TRUE(back.isfavourite("PACMAN"));
    EXPECT_FALSE(back.isfavourite("galaga"));
    EXPECT_EQ(back.plays("galaga"), 2);
    EXPECT_EQ(back.seconds("galaga"), 128);
    EXPECT_EQ(back.lastend("galaga"), "2027-01-02 09:00:00");
    EXPECT_EQ(back.text(), table.text());
}

TEST_F(owngamestest, UnmarkedAndNeverPlayedLeavesNoLineAndNoNewFile) {
    table.setfavourite("pacman", true);
    // Without a mark and with no plays the entry has nothing to keep, so the text has no line for
    // it. The write still reports success but makes no file.
    table.setfavourite("pacman", false);
    ASSERT_TRUE(writeowngames("kiralo.own", table));
    EXPECT_FALSE(fs::exists("kiralo.own"));
}

TEST_F(owngamestest, UnchangedFileIsNotWrittenAgain) {
    table.setfavourite("pacman", true);
    ASSERT_TRUE(writeowngames("kiralo.own", table));
    // Moving the time back an hour makes a second write visible even where file times are coarse.
    fs::last_write_time("kiralo.own", fs::file_time_type::clock::now() - std::chrono::hours(1));
    // The time is read back from the file and not taken from the line above, since the file system
    // may round what it stores.
    auto stamp = fs::last_write_time("kiralo.own");
    ASSERT_TRUE(writeowngames("kiralo.own", table));
    EXPECT_EQ(fs::last_write_time("kiralo.own"), stamp);
}

TEST_F(owngamestest, NamesThatCannotBeKeptAreRefused) {
    // Blanks separate the fields and a line feed ends the entry, so a name holding either could
    // not be read back. Empty names and names of 17 characters are refused as well.
    for (const char* name : {"", "two words", "tab\tbed", "seventeen-chars-x", "line\nbreak"}) {
        EXPECT_FALSE(table.setfavourite(name, true)) << name;
        EXPECT_FALSE(table.recordplay(name, 1, "2027-01-01 00:00:00")) << name;
    }
    EXPECT_EQ(table.text(), remark);
}

TEST_F(owngamestest, RenameMovesFavouriteAndFiguresAndAddsToTheNewName) {
    table.setfavourite("pacman", true);
    table.recordplay("pacman", 60, "2027-01-01 10:00:00");
    table.recordplay("puckman", 30, "2027-01-02 10:00:00");
    // The old name's figures are added to those already there: 1 + 1 plays and 60 + 30 seconds.
    // The later of the two ends stays, and the favourite mark moves over although puckman had
    // none.
    table.rename("pacman", "puckman");
    EXPECT_FALSE(table.isfavourite("pacman"));
    EXPECT_EQ(table.plays("pacman"), 0);
    EXPECT_TRUE(table.isfavourite("puckman"));
    EXPECT_EQ(table.plays("puckman"), 2);
    EXPECT_EQ(table.seconds("puckman"), 90);
    EXPECT_EQ(table.lastend("puckman"), "2027-01-02 10:00:00");
}

struct damagedcase {
    const char* line;
};

class damagedline : public owngamestest, public ::testing::WithParamInterface<damagedcase> {};

// Each damaged line is set aside; the good lines around it are kept.
TEST_P(damagedline, IsSetAsideAndTheRestKept) {
    std::string damaged = GetParam().line;
    // Good lines stand on both sides, so the test also shows that reading goes on after the damage
    // and that earlier entries stay.
    writebytes("kiralo.own", remark + "galaga * 1 10 -\n" + damaged + "\npacman - 2 20 2027-01-01 14:02:05\n");
    ownreadresult read = readowngames("kiralo.own", table);
    EXPECT_EQ(read.outcome, ownread::read);
    // The line comes back exactly as it stood, without its line feed, ready to be set aside.
    ASSERT_EQ(read.damaged, std::vector<std::string>{damaged});
    EXPECT_TRUE(table.isfavourite("galaga"));
    EXPECT_EQ(table.plays("pacman"), 2);
}

// The first case is well formed and fails only because galaga already has a line above it; the
// first line wins. Each of the others breaks a single rule, such as a missing last end, a month of
// one digit, a number too large or a control character at the end.
INSTANTIATE_TEST_SUITE_P(lines, damagedline,
                         ::testing::Values(damagedcase{"galaga * 1 10 -"},  // the same game twice
                                           damagedcase{"dkong + 1 10 -"}, damagedcase{"dkong * x 10 -"},
                                           damagedcase{"dkong * 1 -5 -"}, damagedcase{"dkong * 1 10"},
                                           damagedcase{"dkong * 1 10 2027-01-01"},
                                           damagedcase{"dkong * 1 10 2027-1-01 14:02:05"},
                                           damagedcase{"dkong * 1 10 - extra"},
                                           damagedcase{"dkong * 9999999999999 10 -"},
                                           damagedcase{"dkong"}, damagedcase{"seventeen-chars-x * 1 1 -"},
                                           damagedcase{"dkong * 1 10 -\x01"}));

TEST_F(owngamestest, DamagedLinesAreAppendedOnceToTheFileAside) {
    writebytes("kirown.bad", "older line\n");
    EXPECT_EQ(keepaside("kirown.bad", {"bad one", "bad two"}), 2u);
    // The lines come in another order and are still recognised, so each is compared with the whole
    // file and not just with its end. The result counts the lines added.
    EXPECT_EQ(keepaside("kirown.bad", {"bad two", "bad one"}), 0u);
    EXPECT_EQ(readbytes("kirown.bad"), "older line\nbad one\nbad two\n");
}

TEST_F(owngamestest, RemarksBlankLinesAndCarriageReturnsAreNoDamage) {
    // The game's line ends in CR LF; a CR left on the last field would spoil the date and make the
    // line damaged.
    writebytes("kiralo.own", "# mine\r\n\r\n   \npacman * 3 30 2027-01-01 14:02:05\r\n");
    ownreadresult read = readowngames("kiralo.own", table);
    EXPECT_TRUE(read.damaged.empty());
    EXPECT_EQ(table.lastend("pacman"), "2027-01-01 14:02:05");
}

TEST_F(owngamestest, UnreadableFileIsNeverReplaced) {
    // A folder of that name exists but cannot be read as a file, which tells unreadable from
    // missing without relying on permissions.
    fs::create_directory("kiralo.own");
    EXPECT_EQ(readowngames("kiralo.own", table).outcome, ownread::unreadable);
    // The table needs something to write, or a write with nothing to do could pass for the
    // refusal.
    table.setfavourite("pacman", true);
    EXPECT_FALSE(writeowngames("kiralo.own", table));
    EXPECT_TRUE(fs::is_directory("kiralo.own"));
}

TEST_F(owngamestest, NothingWrittenWhileAnotherKiraloHoldsTheFolder) {
    setonlylooking(true);
    table.setfavourite("pacman", true);
    // The refusal must carry this reason, so that it can be told from a fault of the disk or
    // folder.
    EXPECT_EQ(writeowngames("kiralo.own", table).problem, platform::writeproblem::inuse);
    EXPECT_FALSE(fs::exists("kiralo.own"));
}

TEST_F(owngamestest, MissingFileIsNobodysFavourite) {
    EXPECT_EQ(readowngames("kiralo.own", table).outcome, ownread::missing);
    EXPECT_FALSE(table.isfavourite("pacman"));
    EXPECT_FALSE(fs::exists("kiralo.own"));
}

}  // namespace

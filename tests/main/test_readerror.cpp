// What the console says, and how the program ends, when kiralo.ini cannot
// be used as it is: too many records, the read-error prompt, and the
// conversion of a file of the previous format.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "db/gamedb.h"
#include "db/inifile.h"
#include "main/startup.h"
#include "support/fakes.h"
#include "support/gamedata.h"
#include "support/tempfolder.h"

namespace {

namespace fs = std::filesystem;

// A platform::processexit exception stands for the end of the program in these tests, so they can
// check the exit status, the printed text and the files left behind in one process.
class console : public ::testing::Test {
protected:
    void SetUp() override { resetgamedb(); }

    // Writes the bytes as kiralo.ini and loads them as the start-up does.
    void load(std::string_view bytes) {
        // The bytes are needed twice: loadini gets them as its argument, while a conversion chosen
        // at the prompt reads kiralo.ini from the folder again.
        writebytes("kiralo.ini", bytes);
        loadini(bytes);
    }

    // Runs the step, which must end the program; gives the exit status.
    template <typename F>
    int exitstatus(F step) {
        try {
            step();
        } catch (const platform::processexit& e) {
            return e.status;
        }
        // A step that returns is a failure in itself; the -1 equals none of the statuses the tests
        // expect, so their comparison fails as well.
        ADD_FAILURE() << "the program did not end";
        return -1;
    }

    tempfolder folder;
    platform::faketerminal terminal;
};

std::string oldrecord(const std::string& key, const std::string& title, const std::string& sample,
                      const std::string& codes) {
    return "%" + key + "\r\n#" + title + "\r\n^" + sample + "\r\n@" + codes + "xxxxx\r\n\r\n";
}

// The records differ so that more than one rule of the conversion shows. PACMAN and !KIRDEF have
// keys in capitals, pacman has a z in slot 12, galaxian has 14 codes instead of 17, dkong has
// seven codes beyond slot 16, and !kiropt has a path on its '^' line.
const std::string oldfile = oldrecord("PACMAN", "Pac-Man", "!none", "y00nn9nnanaAzyCyy") +
                            oldrecord("galaxian", "Galaxian", "galaxian", "n11yy9ntanaryC") +
                            oldrecord("dkong", "Donkey Kong", "!none", "y00nn9nnanaAyyCyynAAAAAA") +
                            oldrecord("!KIRDEF", "Kiralo Default Option Settings", "!none", "y00nn9nnanaAynCyy") +
                            oldrecord("!kiropt", "Kiralo Options", "c:\\kiralo", "1y1d");

const std::string tail = std::string("n") + '\x96' + "nA0yny";  // slots 17 to 24
const std::string convertedfile =
    "%pacman\r\n#Pac-Man\r\n^!none\r\n\x80MAME\r\n\x81!none\r\n\x82!none\r\n"
    "@y00nn9nnanaAyyCyy" + tail + "xxxxx\r\n\r\n"
    "%galaxian\r\n#Galaxian\r\n^galaxian\r\n\x80MAME\r\n\x81!none\r\n\x82!none\r\n"
    "@n11yv9nnanaEyCAay" + tail + "xxxxx\r\n\r\n"
    "%dkong\r\n#Donkey Kong\r\n^!none\r\n\x80MAME\r\n\x81!none\r\n\x82!none\r\n"
    "@y00nn9nnanaAyyCyy" + tail + "xxxxx\r\n\r\n"
    "%!kirdef\r\n#Kiralo Default Option Settings\r\n^!none\r\n\x80!none\r\n\x81!none\r\n\x82!none\r\n"
    "@y00nn9nnanaAynCyy" + tail + "xxxxx\r\n\r\n"
    "%!kiropt\r\n#Kiralo Options\r\n^!none\r\n\x80!none\r\n\x81!none\r\n\x82!none\r\n"
    "@1y1d31xxxxx\r\n\r\n";

// The whole output of a conversion that loses nothing; a damaged file of the current format adds
// lines about the kept copy, as a later test shows.
const char* const converted =
    "Opening and reading KIRALO.INI\n"
    "KIRALO.INI read okay! Writing updated INI file....\n"
    "\nFile converted okay! Now re-run KIRALO! :-)\n\n";

TEST_F(console, APreviousFormatFileBecomesACurrentOne) {
    writebytes("kiralo.ini", oldfile);
    EXPECT_EQ(exitstatus([] { runconversion(); }), 0);
    EXPECT_EQ(terminal.printed, converted);
    EXPECT_EQ(readbytes("kiralo.ini"), convertedfile);
    // A file of the previous format loses nothing: no copy is kept.
    for (const auto& e : fs::directory_iterator(".")) EXPECT_EQ(e.path().filename(), "kiralo.ini");
}

TEST_F(console, TheReadErrorPromptOffersTheConversion) {
    writebytes("kiralo.ini", oldfile);
    // The arrow key comes first to show that it chooses nothing; the t after it still starts the
    // conversion.
    terminal.press(platform::scan::down);
    terminal.type("t");
    EXPECT_EQ(exitstatus([&] { load(oldfile); }), 0);
    EXPECT_NE(terminal.printed.find("(T)ry updating INI file to new format"), std::string::npos);
    // The prompt was printed before, so the comparison covers just the end of the output, as long
    // as the expected text.
    EXPECT_EQ(terminal.printed.substr(terminal.printed.size() - std::string(converted).size()), converted);
    EXPECT_EQ(readbytes("kiralo.ini"), convertedfile);
}

// A current file with damage that the older reader does not notice (the
// last record has no line 129) converts, losing what the older format
// lacks.
TEST_F(console, ADamagedCurrentFileConvertsAndLosesTheNewerFields) {
    // The EXE, the extra parameter and the base game all differ from what the conversion fills in,
    // so the checks below can tell a lost value from a kept one.
    gamedata::gameentry game{"pacman", "Pac-Man", "!none", "MAME32", "-nosound", "puckman"};
    std::string file = gamedata::recordbytes(game);
    file.erase(file.find('\x81'), std::string("\x81-nosound\r\n").size());
    terminal.type("T");
    EXPECT_EQ(exitstatus([&] { load(file); }), 0);
    // The database is emptied first, so that the checks see what the converted file holds and not
    // what loading or converting left in memory.
    resetgamedb();
    ASSERT_EQ(readini(readbytes("kiralo.ini")), readoutcome::read);
    ASSERT_EQ(gamedb.count, 1);
    EXPECT_STREQ(gamedb.records[0].exe, "MAME");
    EXPECT_STREQ(gamedb.records[0].extra, "!none");
    EXPECT_STREQ(gamedb.records[0].base, "!none");
    EXPECT_EQ(gamedb.feoptions.rescanmode, 2);  // no settings record: the built-in value
}

// The file as it was survives the conversion, under the name the message
// gives; a later conversion of other bytes takes the next name, one of the
// same bytes (the prompt offered the conversion again) keeps the first.
TEST_F(console, ADamagedCurrentFileIsKeptAsItWasUnderTheNameTheMessageGives) {
    std::vector<gamedata::gameentry> games = gamedata::generategames(3, 8);
    games[0].base = "puckman";
    std::string file = gamedata::inifile(games);
    // Takes one whole line, its end included, out of the last record. The games before it stay
    // intact, and the file still has lines that mark it as current, hence the message about damage
    // below.
    file.erase(file.rfind('\x81'), std::string("\x81!none\r\n").size());
    writebytes("kiralo.ini", file);
    EXPECT_EQ(exitstatus([] { runconversion(); }), 0);
    EXPECT_EQ(terminal.printed,
              "Opening and reading KIRALO.INI\n"
              "KIRALO.INI is of the current format but damaged; it is kept as it is in KIRALO.001\n"
              "KIRALO.INI read okay! Writing updated INI file....\n"
              "\nThe new KIRALO.INI lacks every base game, EXE, extra parameter, options 17 to\n"
              "24 and the folders of the old one: KIRALO.001 holds them as they were.\n"
              "\nFile converted okay! Now re-run KIRALO! :-)\n\n");
    EXPECT_EQ(readbytes("kiralo.001"), file);
    EXPECT_NE(readbytes("kiralo.ini"), file);

    // The first conversion replaced kiralo.ini, so the damaged bytes are put back to be converted
    // again. KIRALO.001 already holds the same bytes and is named again instead of a second copy
    // being made.
    writebytes("kiralo.ini", file);
    terminal.printed.clear();
    EXPECT_EQ(exitstatus([] { runconversion(); }), 0);
    EXPECT_NE(terminal.printed.find("kept as it is in KIRALO.001\n"), std::string::npos);
    EXPECT_FALSE(fs::exists("kiralo.002"));

    std::string other = file;
    // Renames the first game with a text of the same length, 6 characters, so the damage stays as
    // it was and just the bytes differ. If the generated keys no longer began with g0000, find
    // would give npos and replace would throw.
    other.replace(other.find("%g0000"), 6, "%other");
    writebytes("kiralo.ini", other);
    terminal.printed.clear();
    EXPECT_EQ(exitstatus([] { runconversion(); }), 0);
    EXPECT_NE(terminal.printed.find("kept as it is in KIRALO.002\n"), std::string::npos);
    EXPECT_EQ(readbytes("kiralo.002"), other);
    EXPECT_EQ(readbytes("kiralo.001"), file);
}

TEST_F(console, ConversionWithoutAFileEndsWithStatus1) {
    // No file was written before, so opening fails: status 1 and no prompt, unlike a file that
    // opens but cannot be read.
    EXPECT_EQ(exitstatus([] { runconversion(); }), 1);
    EXPECT_EQ(terminal.printed,
              "Opening and reading KIRALO.INI\n\n\nCan't open KIRALO.INI! File is missing or broken....\n");
}

TEST_F(console, AConversionThatCannotWriteLeavesTheOldFile) {
    writebytes("kiralo.ini", oldfile);
    // The file stays readable, so the conversion gets as far as the write. The folder stays
    // writable, so a save that just renamed a new file over the old one would succeed here; the
    // test demands that the missing permission on the file itself stops it.
    fs::permissions("kiralo.ini", fs::perms::owner_write, fs::perm_options::remove);
    EXPECT_EQ(exitstatus([] { runconversion(); }), 1);
    EXPECT_EQ(terminal.printed,
              "Opening and reading KIRALO.INI\nKIRALO.INI read okay! Writing updated INI file....\n"
              "\n\nFailed while writing new KIRALO.INI! Check file permissions/disk space!\n\n");
    EXPECT_EQ(readbytes("kiralo.ini"), oldfile);
}

TEST_F(console, AnOldFileOfTooManyRecordsIsRefused) {
    std::string file;
    // The same key in every record is enough, as the limit counts records and not different names.
    // The status is 2, as for a current file with too many.
    for (int i = 0; i < maxrecords + 1; ++i) file += oldrecord("g", "Game", "!none", "y");
    writebytes("kiralo.ini", file);
    EXPECT_EQ(exitstatus([] { runconversion(); }), 2);
    EXPECT_EQ(terminal.printed,
              "Opening and reading KIRALO.INI\n\n\nToo many entries in INI file - see documentation\n");
}

// The prompt as it reads without a backup: no test of this fixture writes kirini.bak, so there is
// no line offering it.
const char* const readerrorprompt =
    "\n\nError reading INI file - Aborting....\n"
    "KIRALO.INI may be corrupted or from a previous version (the file format has\n"
    "changed a little in version 1.8 - don't panic!)\n\n"
    "\nOptions :\n  (T)ry updating INI file to new format\n  (E)xit back to DOS\n\n";

const char* const toomany = "\n\nToo many entries in INI file - see documentation\n";

// Gives the games, all with the key g, followed by the two reserved records, so records(3000)
// holds 3002 records.
std::string records(int games) {
    std::string file;
    for (int i = 0; i < games; ++i) file += gamedata::recordbytes({"g", "Game"});
    return file + gamedata::defaultrecord() + gamedata::settingsrecord("0y0n11");
}

TEST_F(console, MoreRecordsThanTheDatabaseHoldsEndWithStatus2) {
    EXPECT_EQ(exitstatus([&] { load(records(maxgames + 1)); }), 2);
    EXPECT_EQ(terminal.printed, toomany);
}

TEST_F(console, AFileThatLoadsSaysNothing) {
    // Called without exitstatus, since loading must return here; an exit would escape as an
    // exception and fail the test. The count of 3000 shows that the reserved records are not
    // counted as games and that equal keys are not merged.
    load(records(3000));
    EXPECT_EQ(gamedb.count, 3000);
    EXPECT_EQ(terminal.printed, "");
}

TEST_F(console, AMissingLineEndsInTheReadErrorPrompt) {
    std::string file = gamedata::inifile(gamedata::generategames(3, 5), "0y0n11");
    // Each variant below searches from the end and so damages the last record: the first loses its
    // '^' line, the second everything from the xxxxx on, the third its whole '@' line. The records
    // before it read well, so the error comes at the very end of the file.
    std::vector<std::string> damaged = {
        file.substr(0, file.rfind('^')) + file.substr(file.find("\r\n", file.rfind('^')) + 2),  // no '^' line
        file.substr(0, file.rfind("xxxxx")),                                                      // no 'x'
        file.substr(0, file.rfind('@')),                                                          // no '@'
    };
    for (const std::string& bytes : damaged) {
        terminal.printed.clear();
        // Up, F1, q and Enter are no choices and must print nothing; the e then leaves with status
        // 2. That no key is left over proves that the prompt read and dropped the others.
        terminal.press(platform::scan::up);
        terminal.press(platform::scan::f1);
        terminal.type("q\r");
        terminal.type("e");
        EXPECT_EQ(exitstatus([&] { load(bytes); }), 2);
        EXPECT_EQ(terminal.printed, std::string(readerrorprompt) + "\n\nOkay, exiting. Please read documentation.\n\n");
        EXPECT_EQ(terminal.keysleft(), 0u);
    }
}

// A file that the conversion cannot read either brings the prompt back.
TEST_F(console, TheConversionOfAnUnreadableFileOffersThePromptAgain) {
    // The record stops after its title, and both formats need a '^' line and an '@' line, so
    // neither reader accepts it. The t therefore leads back to the prompt, where the e ends the
    // program with the file unchanged.
    const std::string file = "%pacman\r\n#Pac-Man\r\n";
    terminal.type("t");
    terminal.type("e");
    EXPECT_EQ(exitstatus([&] { load(file); }), 2);
    EXPECT_EQ(terminal.printed, std::string(readerrorprompt) + "Opening and reading KIRALO.INI\n" + readerrorprompt +
                                    "\n\nOkay, exiting. Please read documentation.\n\n");
    EXPECT_EQ(readbytes("kiralo.ini"), file);
}

}  // namespace

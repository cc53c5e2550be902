/*
 * Checks how convertini turns a kiralo.ini of the previous format, or a damaged current one, into
 * a current file. Each test writes the bytes into the fixture's temporary folder, runs the
 * conversion under exitstatus, since it ends by exiting, and compares status, printed messages and
 * the files left behind. Some tests call convertini directly; others go through load, whose read
 * error prompt offers the conversion, so their answer keys must be queued first.
 */
#include <filesystem>
#include <string>
#include <vector>

#include "dbfixture.h"

namespace {

namespace fs = std::filesystem;

std::string oldrecord(const std::string& key, const std::string& title, const std::string& sample,
                      const std::string& codes) {
    return "%" + key + "\r\n#" + title + "\r\n^" + sample + "\r\n@" + codes + "xxxxx\r\n\r\n";
}

// The records differ on purpose: keys in capitals, code lines of 17, 14 and 24 places, codes the
// conversion must replace, and the two settings records.
const std::string oldfile = oldrecord("PACMAN", "Pac-Man", "!none", "y00nn9nnanaAzyCyy") +
                            oldrecord("galaxian", "Galaxian", "galaxian", "n11yy9ntanaryC") +
                            oldrecord("dkong", "Donkey Kong", "!none", "y00nn9nnanaAyyCyynAAAAAA") +
                            oldrecord("!KIRDEF", "Kiralo Default Option Settings", "!none", "y00nn9nnanaAynCyy") +
                            oldrecord("!kiropt", "Kiralo Options", "c:\\kiralo", "1y1d");

const std::string tail = std::string("n") + '\x96' + "nA0yny";  // slots 17 to 24
// Keys become lower case and the three new lines get built-in values. In pacman's codes the z
// becomes y. galaxian's 14 codes have three replaced (y by v, t by n, r by E) and Aay added to
// make 17. dkong keeps its first 17 codes and loses the seven after them to the tail. The options
// record drops its path and grows from 1y1d to 1y1d31.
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

const char* const converted =
    "Opening and reading KIRALO.INI\n"
    "KIRALO.INI read okay! Writing updated INI file....\n"
    "\nFile converted okay! Now re-run KIRALO! :-)\n\n";

TEST_F(dbtest, APreviousFormatFileBecomesACurrentOne) {
    writebytes("kiralo.ini", oldfile);
    EXPECT_EQ(exitstatus([] { convertini(); }), 0);
    EXPECT_EQ(terminal.printed, converted);
    EXPECT_EQ(readbytes("kiralo.ini"), convertedfile);
    // A file of the previous format loses nothing: no copy is kept.
    for (const auto& e : fs::directory_iterator(".")) EXPECT_EQ(e.path().filename(), "kiralo.ini");
}

// Down is no answer to the prompt and must be passed over; the small t then counts as T.
TEST_F(dbtest, TheReadErrorPromptOffersTheConversion) {
    writebytes("kiralo.ini", oldfile);
    terminal.press(platform::scan::down);
    terminal.type("t");
    EXPECT_EQ(exitstatus([&] { load(oldfile); }), 0);
    EXPECT_NE(terminal.printed.find("(T)ry updating INI file to new format"), std::string::npos);
    // The prompt is printed first, so only the end of the output, as long as the expected message,
    // is compared.
    EXPECT_EQ(terminal.printed.substr(terminal.printed.size() - std::string(converted).size()), converted);
    EXPECT_EQ(readbytes("kiralo.ini"), convertedfile);
}

// A current file with damage that the older reader does not notice (the
// last record has no line 129) converts, losing what the older format
// lacks.
TEST_F(dbtest, ADamagedCurrentFileConvertsAndLosesTheNewerFields) {
    // EXE, extra parameter and base game all differ from the built-in values, so their loss shows
    // in the checks below.
    gamedata::gameentry game{"pacman", "Pac-Man", "!none", "MAME32", "-nosound", "puckman"};
    std::string file = gamedata::recordbytes(game);
    file.erase(file.find('\x81'), std::string("\x81-nosound\r\n").size());
    terminal.type("T");
    EXPECT_EQ(exitstatus([&] { load(file); }), 0);
    load(readbytes("kiralo.ini"));
    ASSERT_EQ(gamedb.count, 1);
    EXPECT_STREQ(gamedb.records[0].exe, "MAME");
    EXPECT_STREQ(gamedb.records[0].extra, "!none");
    EXPECT_STREQ(gamedb.records[0].base, "!none");
    EXPECT_EQ(gamedb.feoptions.rescanmode, 2);  // no settings record: the built-in value
}

// The file as it was survives the conversion, under the name the message
// gives; a later conversion of other bytes takes the next name, one of the
// same bytes (the prompt offered the conversion again) keeps the first.
TEST_F(dbtest, ADamagedCurrentFileIsKeptAsItWasUnderTheNameTheMessageGives) {
    // One game gets a base game, so the old file holds something that the conversion drops.
    std::vector<gamedata::gameentry> games = gamedata::generategames(3, 8);
    games[0].base = "puckman";
    std::string file = gamedata::inifile(games);
    file.erase(file.rfind('\x81'), std::string("\x81!none\r\n").size());
    writebytes("kiralo.ini", file);
    EXPECT_EQ(exitstatus([] { convertini(); }), 0);
    EXPECT_EQ(terminal.printed,
              "Opening and reading KIRALO.INI\n"
              "KIRALO.INI is of the current format but damaged; it is kept as it is in KIRALO.001\n"
              "KIRALO.INI read okay! Writing updated INI file....\n"
              "\nThe new KIRALO.INI lacks every base game, EXE, extra parameter, options 17 to\n"
              "24 and the folders of the old one: KIRALO.001 holds them as they were.\n"
              "\nFile converted okay! Now re-run KIRALO! :-)\n\n");
    EXPECT_EQ(readbytes("kiralo.001"), file);
    EXPECT_NE(readbytes("kiralo.ini"), file);

    writebytes("kiralo.ini", file);
    // Without this the search below would find the message of the first conversion.
    terminal.printed.clear();
    EXPECT_EQ(exitstatus([] { convertini(); }), 0);
    EXPECT_NE(terminal.printed.find("kept as it is in KIRALO.001\n"), std::string::npos);
    EXPECT_FALSE(fs::exists("kiralo.002"));

    std::string other = file;
    // Both keys are six characters long, so the file keeps its size and differs only in content;
    // that is enough for a new copy, KIRALO.002.
    other.replace(other.find("%g0000"), 6, "%other");
    writebytes("kiralo.ini", other);
    terminal.printed.clear();
    EXPECT_EQ(exitstatus([] { convertini(); }), 0);
    EXPECT_NE(terminal.printed.find("kept as it is in KIRALO.002\n"), std::string::npos);
    EXPECT_EQ(readbytes("kiralo.002"), other);
    EXPECT_EQ(readbytes("kiralo.001"), file);
}

TEST_F(dbtest, ConversionWithoutAFileEndsWithStatus1) {
    EXPECT_EQ(exitstatus([] { convertini(); }), 1);
    EXPECT_EQ(terminal.printed,
              "Opening and reading KIRALO.INI\n\n\nCan't open KIRALO.INI! File is missing or broken....\n");
}

// Taking away the write permission leaves the file readable, so the conversion gets past reading
// and fails at the writing step. The old bytes must still be there afterwards.
TEST_F(dbtest, AConversionThatCannotWriteLeavesTheOldFile) {
    writebytes("kiralo.ini", oldfile);
    fs::permissions("kiralo.ini", fs::perms::owner_write, fs::perm_options::remove);
    EXPECT_EQ(exitstatus([] { convertini(); }), 1);
    EXPECT_EQ(terminal.printed,
              "Opening and reading KIRALO.INI\nKIRALO.INI read okay! Writing updated INI file....\n"
              "\n\nFailed while writing new KIRALO.INI! Check file permissions/disk space!\n\n");
    EXPECT_EQ(readbytes("kiralo.ini"), oldfile);
}

// One record over the limit is enough. The records share the key g, so it is records that count
// and not distinct names, and the status is 2, unlike the 1 of a file that cannot be opened.
TEST_F(dbtest, AnOldFileOfTooManyRecordsIsRefused) {
    std::string file;
    for (int i = 0; i < maxrecords + 1; ++i) file += oldrecord("g", "Game", "!none", "y");
    writebytes("kiralo.ini", file);
    EXPECT_EQ(exitstatus([] { convertini(); }), 2);
    EXPECT_EQ(terminal.printed,
              "Opening and reading KIRALO.INI\n\n\nToo many entries in INI file - see documentation\n");
}

}  // namespace

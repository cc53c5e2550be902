// The conversion of a file of the previous format: what it leaves on the
// disk and what it reports.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "dbfixture.h"

namespace {

namespace fs = std::filesystem;

std::string oldrecord(const std::string& key, const std::string& title, const std::string& codes) {
    return "%" + key + "\r\n#" + title + "\r\n^!none\r\n@" + codes + "xxxxx\r\n\r\n";
}

const std::string oldfile = oldrecord("PACMAN", "Pac-Man", "y00nn9nnanaAzyCyy") +
                            oldrecord("dkong", "Donkey Kong", "y00nn9nnanaAyyCyynAAAAAA") +
                            oldrecord("!kiropt", "Kiralo Options", "1y1d");

std::vector<std::string> folderentries() {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(".")) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(dbtest, APreviousFormatFileIsWrittenInTheCurrentOne) {
    writebytes("kiralo.ini", oldfile);
    conversionresult result = convertini(oldfile);
    EXPECT_EQ(result.outcome, conversionoutcome::converted);
    EXPECT_EQ(result.kept, "");
    EXPECT_EQ(folderentries(), std::vector<std::string>{"kiralo.ini"});
    resetgamedb();
    ASSERT_EQ(readini(readbytes("kiralo.ini")), readoutcome::read);
    ASSERT_EQ(gamedb.count, 2);
    EXPECT_STREQ(gamedb.records[0].name, "pacman");
    EXPECT_STREQ(gamedb.records[1].exe, "MAME");
    EXPECT_EQ(optionsof(1)[18], 150);  // Flicker, which the old file lacks
    EXPECT_EQ(gamedb.feoptions.colourscheme, 1);
    EXPECT_EQ(gamedb.feoptions.rescanmode, 3);
}

// A damaged file of the current format is kept under the first free name
// before it is replaced; the same bytes again keep that name, other bytes
// take the next.
TEST_F(dbtest, ADamagedCurrentFileIsKeptUnderTheNameReported) {
    std::string file = gamedata::inifile(gamedata::generategames(3, 8));
    file.erase(file.rfind('\x81'), std::string("\x81!none\r\n").size());
    writebytes("kiralo.ini", file);
    EXPECT_EQ(convertini(file).kept, "KIRALO.001");
    EXPECT_EQ(readbytes("kiralo.001"), file);
    EXPECT_EQ(convertini(file).kept, "KIRALO.001");
    std::string other = file;
    other.replace(other.find("%g0000"), 6, "%other");
    conversionresult result = convertini(other);
    EXPECT_EQ(result.outcome, conversionoutcome::converted);
    EXPECT_EQ(result.kept, "KIRALO.002");
    EXPECT_EQ(readbytes("kiralo.002"), other);
    EXPECT_EQ(readbytes("kiralo.001"), file);
}

TEST_F(dbtest, ADamagedCurrentFileThatCannotBeKeptIsLeftAsItIs) {
    std::string file = gamedata::inifile(gamedata::generategames(2, 8));
    file.erase(file.rfind('\x81'), std::string("\x81!none\r\n").size());
    writebytes("kiralo.ini", file);
    for (int n = 1; n <= 999; ++n) {
        char name[16];
        std::snprintf(name, sizeof name, "kiralo.%03d", n);
        writebytes(name, "another file");
    }
    EXPECT_EQ(convertini(file).outcome, conversionoutcome::notkept);
    EXPECT_EQ(readbytes("kiralo.ini"), file);
}

// Nothing is written when the file cannot be read in the previous format
// either, nor when it holds too many records, nor when kiralo.ini may not
// be written.
TEST_F(dbtest, AConversionThatCannotFinishLeavesTheFileAsItWas) {
    std::string toomany;
    for (int i = 0; i < maxrecords + 1; ++i) toomany += oldrecord("g", "Game", "y");
    const struct {
        std::string bytes;
        bool readonly;
        conversionoutcome outcome;
    } cases[] = {
        {"%pacman\r\n#Pac-Man\r\n", false, conversionoutcome::damaged},
        {toomany, false, conversionoutcome::toomany},
        {oldfile, true, conversionoutcome::notwritten},
    };
    for (const auto& c : cases) {
        writebytes("kiralo.ini", c.bytes);
        if (c.readonly) fs::permissions("kiralo.ini", fs::perms::owner_write, fs::perm_options::remove);
        EXPECT_EQ(convertini(c.bytes).outcome, c.outcome) << static_cast<int>(c.outcome);
        EXPECT_EQ(readbytes("kiralo.ini"), c.bytes) << static_cast<int>(c.outcome);
        EXPECT_EQ(folderentries(), std::vector<std::string>{"kiralo.ini"});
    }
}

}  // namespace

// Whatever file loads, saving it and loading the saved file gives the same
// database: the writer never writes what the reader refuses or reads
// otherwise.
#include <random>
#include <string>
#include <vector>

#include "dbfixture.h"
#include "support/dbsnapshot.h"

namespace {

class roundtrip : public dbtest {
protected:
    // Loads the bytes; false when the reader refused them.
    bool loads(const std::string& bytes) {
        resetgamedb();
        return load(bytes) == readoutcome::read;
    }

    // Saves what loaded, loads the saved file, and compares.
    void expectsamebackafterasave(const std::string& bytes, const std::string& what) {
        if (!loads(bytes)) return;
        dbsnapshot::database first = dbsnapshot::take();
        ASSERT_TRUE(writeini()) << what;
        std::string saved = readbytes("kiralo.ini");
        ASSERT_TRUE(loads(saved)) << what << ": the saved file is refused";
        EXPECT_TRUE(dbsnapshot::take() == first) << what << ": the saved file reads differently\n"
                                                 << ::testing::PrintToString(bytes) << "\n" << ::testing::PrintToString(saved);
        EXPECT_EQ(readbytes("kiralo.ini"), saved);
    }
};

// Three games, the second with the codes, and the reserved records. A last
// game follows on the line of the settings record's end, so that a record
// begun by a line end among the codes is matched by one the count misses:
// such a file loads.
std::string withcodes(const std::string& gamecodes, const std::string& defaultcodes, const std::string& settings) {
    std::vector<gamedata::gameentry> games = gamedata::generategames(4, 5);
    games[1].codes = gamecodes;
    return gamedata::recordbytes(games[0]) + gamedata::recordbytes(games[1]) + gamedata::recordbytes(games[2]) +
           gamedata::defaultrecord(defaultcodes) + gamedata::settingsrecord(settings) + " " +
           gamedata::recordbytes(games[3]);
}

// Codes that a damaged file may hold where the line structure or the
// record markers would then stand in a saved file.
struct damagedcodes {
    const char* what;
    std::string game, defaults, settings;
};

// The built-in codes with bytes put in at a position of the option line.
std::string put(std::size_t at, const std::string& bytes) {
    return std::string(gamedata::builtincodes).replace(at, bytes.size(), bytes);
}

std::vector<damagedcodes> damagedcases() {
    const std::string codes = gamedata::builtincodes;
    return {
    {"a line end in a game's codes", put(2, "\n%"), codes, "0y0n21"},
    {"a carriage return and a line end", put(5, "\r\n%"), codes, "0y0n21"},
    {"a line end in the defaults", codes, put(20, "\n%"), "0y0n21"},
    {"a line end in the settings", codes, codes, "0\n%n21"},
    {"a line end before a repaired Rot/Flip", put(10, "\n\x04"), codes, "0y0n21"},
    {"a NUL in a game's codes", put(0, std::string("\0", 1)), codes, "0y0n21"},
    };
}

void PrintTo(const damagedcodes& c, std::ostream* out) { *out << c.what; }

class damagedcodestest : public roundtrip, public ::testing::WithParamInterface<damagedcodes> {};

TEST_P(damagedcodestest, ASavedFileReadsBackTheSame) {
    const damagedcodes& c = GetParam();
    std::string file = withcodes(c.game, c.defaults, c.settings);
    ASSERT_TRUE(loads(file)) << c.what;
    expectsamebackafterasave(file, c.what);
}

INSTANTIATE_TEST_SUITE_P(codes, damagedcodestest, ::testing::ValuesIn(damagedcases()));

// Generated files, each damaged in a few places with the bytes that matter
// to the format: line ends, markers, the end of the codes, NUL, high bytes.
TEST_F(roundtrip, EveryDamagedFileThatLoadsReadsBackTheSameAfterASave) {
    const std::string special = std::string("\r\n%x@#^!\0 ", 10) + "\x80\x81\x82\x96\xff";
    std::mt19937 random(2026);
    int loaded = 0;
    for (int round = 0; round < 1000; ++round) {
        std::vector<gamedata::gameentry> games = gamedata::generategames(1 + round % 4, static_cast<unsigned>(round));
        std::string file = gamedata::inifile(games, round % 2 ? "0y0n11" : "2n1b21");
        int damages = 1 + static_cast<int>(random() % 4);
        for (int d = 0; d < damages && !file.empty(); ++d) {
            std::size_t at = random() % file.size();
            char byte = random() % 4 ? special[random() % special.size()] : static_cast<char>(random());
            switch (random() % 4) {
            case 0: file.insert(at, 1, byte); break;
            case 1: file.erase(at, 1 + random() % 3); break;
            case 2: file.replace(at, 2, std::string{byte, special[random() % special.size()]}); break;
            default: file[at] = byte; break;
            }
        }
        if (loads(file)) ++loaded;
        expectsamebackafterasave(file, "round " + std::to_string(round));
        if (HasFailure()) return;
    }
    EXPECT_GT(loaded, 100);  // the damage left many files loadable
}

}  // namespace

/*
 * Builds test data for the game database in two forms: text records joined into an ini file, and
 * entries written straight into the global gamedb. Both start from the same gameentry values, and
 * one helper lays out the text of game, default and settings records alike. Option codes stay in
 * file order until they enter gamedb, where a table moves them to their slots.
 */
#include "support/gamedata.h"

#include <fstream>
#include <random>
#include <utility>

#include "db/gamedb.h"

namespace gamedata {

const std::string builtincodes = std::string("y00nn9nnanaAyyCyyn") + '\x96' + "nA0yny";

namespace {

// Indexed by position in the option line, gives the slot in gamedb's option block. Positions 8 to
// 11 move up to slots 9 to 12 and position 12 goes back to slot 8: the built-in codes put the 'a'
// at position 8 into slot 9.
const int slotofposition[optionslots] = {0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 8,
                                         13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24};

std::string record(std::string_view name, std::string_view title, std::string_view sample, std::string_view exe,
                   std::string_view extra, std::string_view base, std::string_view codes) {
    const std::pair<char, std::string_view> fields[] = {{'%', name},   {'#', title},    {'^', sample},
                                                        {'\x80', exe}, {'\x81', extra}, {'\x82', base}};
    std::string r;
    for (const auto& [marker, value] : fields) {
        r += marker;
        r += value;
        r += "\r\n";
    }
    r += '@';
    r += codes;
    r += "xxxxx\r\n\r\n";
    return r;
}

// Words of titles; "\x8Erger" is the code page's A-umlaut before "rger"
// ('r' ends the escape).
const char* const words[] = {"Pac-Man", "Galaxian", "Donkey", "Kong", "Street", "Fighter", "Championship",
                             "Edition", "Super", "Mario", "Bros.", "Space", "Invaders", "Part", "II", "III",
                             "Deluxe", "Turbo", "Special", "zaxxon", "qix", "\x8Erger", "Z"};

}  // namespace

std::string recordbytes(const gameentry& g) {
    return record(g.name, g.title, g.sample, g.exe, g.extra, g.base, g.codes);
}

std::string defaultrecord(std::string_view codes) {
    return record("!kirdef", "Kiralo Default Option Settings", "!none", "!none", "!none", "!none", codes);
}

std::string settingsrecord(std::string_view codes, std::string_view altsampledir, std::string_view altpcxdir,
                           std::string_view altromdir) {
    // The three folders take the places of sample, exe and base; the extra line stays "!none".
    return record("!kiropt", "Kiralo Options", altsampledir, altpcxdir, "!none", altromdir, codes);
}

std::string inifile(const std::vector<gameentry>& games, std::string_view settingscodes) {
    std::string file;
    for (const gameentry& g : games) file += recordbytes(g);
    file += defaultrecord();
    file += settingsrecord(settingscodes);
    return file;
}

std::vector<gameentry> generategames(int count, unsigned seed, int titles) {
    // The C++ standard fixes this generator's raw output, so a seed gives the same games
    // everywhere. The pool's size is a divisor below: titles must be at least 1 when count is.
    std::mt19937 draw(seed);
    constexpr int wordcount = sizeof words / sizeof words[0];
    std::vector<std::string> pool;
    for (int t = 0; t < titles; ++t) {
        std::string title = words[draw() % wordcount];
        int more = static_cast<int>(draw() % 4);
        for (int w = 0; w < more; ++w) {
            std::string next = std::string(" ") + words[draw() % wordcount];
            if (title.size() + next.size() > 39) break;
            title += next;
        }
        pool.push_back(title);
    }
    std::vector<gameentry> games(count);
    for (int i = 0; i < count; ++i) {
        std::string number = std::to_string(i);
        // Pads to four digits: 7 gives g0007, 12345 gives g12345. The size test keeps the unsigned
        // subtraction from wrapping round.
        games[i].name = "g" + std::string(number.size() < 4 ? 4 - number.size() : 0, '0') + number;
        games[i].title = pool[draw() % pool.size()];
        games[i].codes[0] = "yn"[draw() % 2];
    }
    return games;
}

// Takes the next index without checking for room, so the caller must keep count below maxgames.
// Codes shorter than the block leave its later slots as they were.
int addgame(const gameentry& g) {
    int i = gamedb.count++;
    gamerecord& r = gamedb.records[i];
    setfield(r.name, g.name);
    setfield(r.title, g.title);
    setfield(r.sample, g.sample);
    setfield(r.exe, g.exe);
    setfield(r.extra, g.extra);
    setfield(r.base, g.base);
    r.optindex = i;
    for (int p = 0; p < optionslots && p < static_cast<int>(g.codes.size()); ++p) {
        gamedb.options[i][slotofposition[p]] = static_cast<unsigned char>(g.codes[p]);
    }
    return i;
}

void fillgamedb(const std::vector<gameentry>& games) {
    // Counting from zero makes addgame hand out index i for game i; games past maxgames are
    // dropped.
    gamedb.count = 0;
    for (std::size_t i = 0; i < games.size() && i < static_cast<std::size_t>(maxgames); ++i) addgame(games[i]);
}

void makeromfolder(const std::filesystem::path& folder, const std::vector<gameentry>& games) {
    std::filesystem::create_directories(folder);
    // Opening the temporary stream creates a file of no bytes.
    for (const gameentry& g : games) std::ofstream(folder / (g.name + ".zip"));
}

}  // namespace gamedata

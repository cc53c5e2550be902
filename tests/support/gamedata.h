// Generated game data for tests and benchmarks: database records as the
// file holds them, whole kiralo.ini files, a filled gamedb, roms folders.
#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace gamedata {

// The built-in default options in the order the option line holds them.
extern const std::string builtincodes;

struct gameentry {
    std::string name;
    std::string title;
    std::string sample = "!none";
    std::string exe = "MAME";
    std::string extra = "!none";
    std::string base = "!none";
    std::string codes = builtincodes;  // option line codes, file order
};

// One record's seven lines and its empty line, exactly as written.
std::string recordbytes(const gameentry& game);
std::string defaultrecord(std::string_view codes = builtincodes);
std::string settingsrecord(std::string_view codes = "0y0n21", std::string_view altsampledir = "!none",
                           std::string_view altpcxdir = "!none", std::string_view altromdir = "!none");
// The games, then the default and the settings record.
std::string inifile(const std::vector<gameentry>& games, std::string_view settingscodes = "0y0n21");

// count games named g0000, g0001, ... whose titles are drawn from a pool of
// `titles` different titles (so many are equal), some sharing long
// prefixes, in both letter cases and with bytes above 127.
std::vector<gameentry> generategames(int count, unsigned seed, int titles = 300);

// Appends the game to gamedb with an option block of its own; gives its index.
int addgame(const gameentry& game);
// Puts the games straight into gamedb (block i for game i).
void fillgamedb(const std::vector<gameentry>& games);

// An empty archive NAME.zip in the folder for each game.
void makeromfolder(const std::filesystem::path& folder, const std::vector<gameentry>& games);

}  // namespace gamedata

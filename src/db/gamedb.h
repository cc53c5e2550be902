// The in-memory game database: 3000 game records, their option blocks, the
// default options and the front-end's settings, in fixed global tables.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

constexpr int maxgames = 3000;      // capacity; also "no game" as a result
constexpr int maxrecords = 3002;    // games plus the two reserved records
constexpr int optionslots = 25;

// One game's identity; fixed-width NUL-terminated texts (widths count the NUL).
struct gamerecord {
    char name[9];
    char base[9];
    char title[40];
    char sample[9];
    char exe[9];
    char extra[80];
    std::int32_t optindex;
};

// 25 one-byte option codes, slot i being byte i.
struct gameoptions {
    unsigned char code[optionslots];
    unsigned char& operator[](int slot) { return code[slot]; }
    unsigned char operator[](int slot) const { return code[slot]; }
};

// The front-end's own settings, members in file order.
struct feoptions {
    char altsampledir[80];
    char altromdir[80];
    char altpcxdir[80];
    unsigned char colourscheme;    // 0, 1, 2
    unsigned char flashing;        // 'y' on, anything else off
    unsigned char cheats;          // 1 on, 0 off
    unsigned char logdebug;        // 'n', 'y' log, 'd' debug, 'b' both
    unsigned char rescanmode;      // 0 OFF, 1 ON, 2 EXTRA, 3 unset in file
    unsigned char unsafevidmodes;  // 1 on, 0 off
};

struct gamedatabase {
    gamerecord records[maxgames];
    gameoptions options[maxgames];
    std::int32_t count;
    gameoptions defaults;
    ::feoptions feoptions;
};

extern gamedatabase gamedb;

// The availability flag lives in slot 16.
constexpr int availslot = 16;

// The built-in default options.
extern const gameoptions builtindefaults;

// Puts gamedb back to its built-in values with no games.
void resetgamedb();

// A text field that begins with '!' ("!none") is not set.
inline bool isunset(const char* text) { return text[0] == '!'; }

// Copies text into a fixed field of the given width (NUL included), cut to
// fit.
void setfield(char* field, std::size_t width, std::string_view text);
template <std::size_t N>
void setfield(char (&field)[N], std::string_view text) { setfield(field, N, text); }

// The options block of game index.
inline gameoptions& optionsof(int index) { return gamedb.options[gamedb.records[index].optindex]; }

// Sorts entries 0 to count-1 by title, in the order of the exchange sort.
void sortgames();
// Sets slot 16 of one game, or of every game for -1.
void checkgame(int index);
// Is the ROM set present under roms, the alternative folder, or here?
bool romexists(const char* name, const char* altromdir);
// A pseudo-random index from 0 to count-1 (count at least 1).
int randomgame();

// The in-memory game database: the game records, their option blocks, the
// default options and the front-end's settings. The game tables grow with
// the collection.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <string_view>
#include <type_traits>
#include <vector>

constexpr int maxgames = 100000;            // the most games the database holds
constexpr int maxrecords = maxgames + 2;    // games plus the two reserved records
constexpr int classicgames = 3000;          // the most games older versions hold
constexpr int nogame = -1;                  // "no game added or edited", as a result
constexpr int optionslots = 25;

// One game's identity; fixed-width NUL-terminated texts (widths count the
// NUL). Set names hold the emulator's own 16 characters; older versions
// held 8 in name, base, sample and exe and 39 in title.
struct gamerecord {
    char name[17];
    char base[17];
    char title[256];
    char sample[17];
    char exe[80];
    char extra[80];
    std::int32_t optindex;
};

// The widths older versions of the file hold (the NUL not counted).
constexpr std::size_t classicnamelength = 8, classictitlelength = 39;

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

// A table of entries that grows with the collection, a block of entries at
// a time: entries never move, so growing copies nothing and never holds
// the table twice. Entry `count` is filled before the count grows, as in a
// fixed table: indexing an entry past the end makes room for it, the new
// entries zeroed.
template <class T>
class gametable {
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_default_constructible_v<T>);

public:
    static constexpr int blockentries = 4096;

    constexpr gametable() = default;
    T& operator[](int index) {
        std::size_t block = static_cast<std::size_t>(index) / blockentries;
        while (block >= blocks.size()) addblock();
        return blocks[block].get()[index % blockentries];
    }
    const T& operator[](int index) const {
        return blocks[static_cast<std::size_t>(index) / blockentries].get()[index % blockentries];
    }
    // Room for the blocks of n entries.
    void reserve(int n) { blocks.reserve((static_cast<std::size_t>(n) + blockentries - 1) / blockentries); }
    void clear() { std::vector<block>().swap(blocks); }

private:
    struct freeblock {
        void operator()(T* entries) const { std::free(entries); }
    };
    using block = std::unique_ptr<T, freeblock>;
    void addblock() {
        // Zeroed memory that the system hands out as it is first written.
        T* entries = static_cast<T*>(std::calloc(blockentries, sizeof(T)));
        if (!entries) throw std::bad_alloc();
        blocks.emplace_back(entries);
    }
    std::vector<block> blocks;
};

struct gamedatabase {
    gametable<gamerecord> records;
    gametable<gameoptions> options;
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

// The index of the game of that set name (as the file holds it), or nogame.
int gamenamed(std::string_view name);

// The options block of game index.
inline gameoptions& optionsof(int index) { return gamedb.options[gamedb.records[index].optindex]; }

// Sorts entries 0 to count-1 by title: up to classicgames games in the
// order of the exchange sort, above that stably by title, then by name.
void sortgames();
// Sets slot 16 of one game, or of every game for -1.
void checkgame(int index);
// Is the ROM set present under roms, the alternative folder, or here?
bool romexists(const char* name, const char* altromdir);
// A pseudo-random index from 0 to count-1 (count at least 1).
int randomgame();

/*
 * Defines the global game database, its built-in values and reset, a bounded text copy and a name
 * lookup.
 */
#include "db/gamedb.h"

#include <cstring>

#include "db/views.h"

namespace {

constexpr gameoptions builtinoptions = {{'y', '0', '0', 'n', 'n', '9', 'n', 'n', 'y', 'a', 'n', 'a', 'A',
                                         'y', 'C', 'y', 'y', 'n', 150, 'n', 'A', '0', 'y', 'n', 'y'}};

constexpr feoptions builtinsettings = {"!none", "!none", "!none", 0, 'y', 0, 'n', 2, 1};

}  // namespace

const gameoptions builtindefaults = builtinoptions;

// The database holds its built-in values from the very start of the program,
// before any code runs.
constinit gamedatabase gamedb = {{}, {}, 0, builtinoptions, builtinsettings};

void resetgamedb() {
    // Clearing frees the blocks, so references into either table, such as those from optionsof,
    // dangle afterwards.
    gamedb.records.clear();
    gamedb.options.clear();
    gamedb.count = 0;
    gamedb.defaults = builtinoptions;
    gamedb.feoptions = builtinsettings;
    shownlist = gamelist();
}

void setfield(char* field, std::size_t width, std::string_view text) {
    // Width must be at least 1; a 20-character text in a 17-byte field keeps 16 and the NUL.
    std::size_t n = text.size() < width - 1 ? text.size() : width - 1;
    std::memcpy(field, text.data(), n);
    field[n] = 0;
}

// Scans in index order by exact case, so the first of duplicates wins.
int gamenamed(std::string_view name) {
    for (int i = 0; i < gamedb.count; ++i)
        if (name == gamedb.records[i].name) return i;
    return nogame;
}

// The database reader on any bytes: it either loads a database that keeps
// its promises or says why it could not, never anything worse.
#include <cstring>
#include <vector>

#include "db/gamedb.h"
#include "db/inifile.h"
#include "fuzzsupport.h"

namespace {

// Looks for the zero byte only inside the field's own width, so an unterminated field fails here
// without being read past its end.
bool terminated(const char* field, std::size_t width) { return std::memchr(field, 0, width) != nullptr; }

void checkdatabase() {
    using fuzzsupport::require;
    // Comes first because the count sizes the vector and bounds the loop; a negative one would
    // turn huge in the cast.
    require(gamedb.count >= 0 && gamedb.count <= maxgames);
    std::vector<bool> used(static_cast<std::size_t>(gamedb.count), false);
    for (int i = 0; i < gamedb.count; ++i) {
        const gamerecord& r = gamedb.records[i];
        require(terminated(r.name, sizeof r.name) && terminated(r.title, sizeof r.title));
        require(terminated(r.base, sizeof r.base) && terminated(r.sample, sizeof r.sample));
        require(terminated(r.exe, sizeof r.exe) && terminated(r.extra, sizeof r.extra));
        // Sorting can part a record from its options row, so optindex links them. With 3 records
        // the indexes must be 0, 1 and 2 in some order; 0, 2, 2 fails at the second 2.
        require(r.optindex >= 0 && r.optindex < gamedb.count && !used[r.optindex]);
        used[r.optindex] = true;
        for (int slot = 0; slot < optionslots; ++slot) require(gamedb.options[r.optindex][slot] != 'x');
    }
    for (int slot = 0; slot < optionslots; ++slot) require(gamedb.defaults[slot] != 'x');
    require(gamedb.feoptions.colourscheme <= 2 && gamedb.feoptions.flashing != 'x');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The database is global and outlives this call, so records of the previous input must go
    // first.
    resetgamedb();
    if (readini(fuzzsupport::bytes(data, size)) == readoutcome::read) checkdatabase();
    return 0;
}

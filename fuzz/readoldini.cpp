// The reader of the previous format on any bytes.
#include "db/gamedb.h"
#include "db/inifile.h"
#include "fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    resetgamedb();
    // A refused input ends here; the checks below hold only for a database read in full.
    if (readoldini(fuzzsupport::bytes(data, size)) != readoutcome::read) return 0;
    // The count must be within range before it bounds the walk over the records.
    fuzzsupport::require(gamedb.count >= 0 && gamedb.count <= maxgames);
    for (int i = 0; i < gamedb.count; ++i)
        for (int slot = 0; slot < optionslots; ++slot)
            fuzzsupport::require(gamedb.options[gamedb.records[i].optindex][slot] != 'x');
    return 0;
}

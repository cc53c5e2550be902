// catver.ini's and nplayers.ini's readers on any bytes: every set they
// name is in the table with a sane name and value, never anything worse.
#include <cstring>

#include "db/catver.h"
#include "fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using fuzzsupport::require;
    factstable table;
    std::size_t named = mergecategories(table, fuzzsupport::bytes(data, size));
    named += mergeplayers(table, fuzzsupport::bytes(data, size));
    require(table.size() <= named);
    for (const setfacts& set : table.all()) {
        require(!set.name.empty() && set.name.size() < 1000 && set.genre.size() < 1000 && set.nplayers.size() < 1000);
        require(!std::memchr(set.name.data(), '\0', set.name.size()));
        require(set.description.empty() && set.players == 0);
    }
    return 0;
}

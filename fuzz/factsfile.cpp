// The facts file's reader on any bytes: what it reads writes a text that
// reads back to the same text, one set per line, never anything worse.
#include <cstring>
#include <string>

#include "db/factsfile.h"
#include "fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using fuzzsupport::require;
    factstable table;
    factsorigin origin;
    if (readfactstext(fuzzsupport::bytes(data, size), table, origin) != factsread::read) {
        require(table.empty() && origin == factsorigin());
        return 0;
    }
    std::string text = factstext(table, origin);
    require(!std::memchr(text.data(), '\0', text.size()));
    std::size_t lines = 0;
    for (char c : text) lines += c == '\n';
    require(lines == table.size() + 7);
    factstable again;
    factsorigin originagain;
    require(readfactstext(text, again, originagain) == factsread::read);
    require(originagain == origin && again.size() == table.size());
    for (const setfacts& set : table.all()) require(again.find(set.name) && *again.find(set.name) == set);
    return 0;
}

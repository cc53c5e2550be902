// The readers of the emulator's game list and clone list on any bytes.
#include <string>

#include "autoadd/autoadd.h"
#include "db/gamedb.h"
#include "fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::FILE* file = fuzzsupport::asfile(data, size);
    if (!file) return 0;
    const std::string clonelist(reinterpret_cast<const char*>(data), size);
    // Every entry takes at least one byte of the list, so the walk ends.
    for (std::size_t entries = 0; entries <= size + 1; ++entries) {
        listentry entry = readlistentry(file);
        if (entry.name == "!done") break;
        fuzzsupport::require(!entry.name.empty() && entry.description.size() < sizeof gamerecord::title);
        std::string base = findbase(entry.name, clonelist);
        fuzzsupport::require(base == "!none" || (!base.empty() && base.size() <= longestsetname));
        fuzzsupport::require(entries < size + 1);
    }
    std::fclose(file);
    return 0;
}

// The emulator's list of sets on any bytes, whole and in pieces: both give
// the same end and the same sets; a damaged list keeps none, and a whole
// one keeps only named sets with facts of bounded size.
#include <string>
#include <string_view>

#include "db/setlist.h"
#include "fuzzsupport.h"

namespace {

bool readall(setlistreader& reader, std::string_view bytes, std::size_t piece) {
    for (std::size_t at = 0; at < bytes.size(); at += piece)
        if (!reader.feed(bytes.substr(at, piece))) return false;
    return reader.finish();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes = fuzzsupport::bytes(data, size);
    setlistreader whole, pieces;
    bool read = readall(whole, bytes, bytes.size() + 1);
    fuzzsupport::require(readall(pieces, bytes, size > 0 ? data[0] % 61 + 1 : 1) == read);
    // (the fault's wording may differ: expat names what it saw of the bad token)
    fuzzsupport::require(whole.sets().size() == pieces.sets().size());
    fuzzsupport::require(whole.fraction() >= 0 && whole.fraction() <= 1);
    if (!read) {
        fuzzsupport::require(whole.sets().empty() && !whole.error().empty() && pieces.sets().empty());
        return 0;
    }
    fuzzsupport::require(!whole.sets().empty() && whole.fraction() == 1);
    for (const setfacts& set : whole.sets().all()) {
        fuzzsupport::require(!set.name.empty() && set.name.size() <= 1024 && set.description.size() <= 1024);
        fuzzsupport::require(set.rotate == -1 || set.rotate % 90 == 0);
        const setfacts* other = pieces.sets().find(set.name);
        fuzzsupport::require(other != nullptr && other->description == set.description &&
                             other->controls == set.controls);
    }
    return 0;
}

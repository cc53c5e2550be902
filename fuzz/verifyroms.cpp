// The reader of the emulator's -verifyroms answer on any bytes, in pieces
// of any length.
#include <string_view>

#include "fuzzsupport.h"
#include "launch/verifyoutput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes = fuzzsupport::bytes(data, size);
    std::size_t piece = size == 0 ? 1 : 1 + data[0] % 64;
    verifyreader reader;
    std::size_t results = 0;
    for (std::size_t at = 0; at < bytes.size(); at += piece) {
        reader.take(bytes.substr(at, piece));
        for (const verifiedset& set : reader.takesets()) {
            fuzzsupport::require(!set.name.empty() && set.name.size() <= longestverifyline);
            fuzzsupport::require(set.state != romstate::unchecked);
            fuzzsupport::require(set.faults.size() < (mostfaults + 2) * longestverifyline);
            ++results;
        }
    }
    reader.finish();
    results += reader.takesets().size();
    // Every result takes a line of its own.
    fuzzsupport::require(results <= size / 8 + 1);
    fuzzsupport::require(!reader.ended() || (reader.setsok() >= 0 && reader.setsok() <= reader.setsfound()));
    return 0;
}

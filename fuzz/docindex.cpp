// The documentation index and the entry text on any bytes, in both forms:
// every span it gives lies inside the file, and the text of each entry
// comes out in screen lines of at most 80 characters.
#include <string>
#include <string_view>

#include "fuzzsupport.h"
#include "view/docindex.h"
#include "view/doctext.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (docformat format : {docformat::xml, docformat::dat}) {
        std::FILE* file = fuzzsupport::asfile(data, size);
        if (!file) return 0;
        docindex index = indexdocfile(file, format);
        std::fclose(file);
        for (const auto& [name, span] : index) {
            fuzzsupport::require(!name.empty() && span.offset <= size && span.length <= size - span.offset);
            std::string body(bytes.substr(span.offset, span.length));
            for (const std::string& line : screenlines(nearestcp437(decodeentities(body))))
                fuzzsupport::require(line.size() <= 80);
        }
    }
    return 0;
}

// PCX pictures larger than the largest mode, decoded a line at a time into
// a smaller size, on any bytes: no crash, and a picture decoded has
// exactly the size asked for.
#include <cstdio>

#include "fuzzsupport.h"
#include "platform/picture/pcxrows.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const char* path = "fuzz-scaled.pcx";
    std::FILE* file = std::fopen(path, "wb");
    if (!file) return 0;
    std::fwrite(data, 1, size, file);
    std::fclose(file);
    platform::picture image;
    if (platform::loadpcxscaled(path, 32, 24, image) == platform::pcxverdict::readable) {
        fuzzsupport::require(image.width == 32 && image.height == 24);
        fuzzsupport::require(image.pixels.size() == 32u * 24u);
    }
    std::remove(path);
    return 0;
}

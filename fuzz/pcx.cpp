// The picture check and the loader on any bytes: a file the check lets
// through is loaded without a crash and gives a picture of its size; the
// check never lets a picture larger than the largest through.
#include <string_view>

#include "fuzzsupport.h"
#include "platform/picture/picture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    platform::pcxcheck check = platform::checkpcx(bytes);
    if (check.verdict != platform::pcxverdict::readable) return 0;
    fuzzsupport::require(check.width >= 1 && check.width <= platform::largestpicturewidth);
    fuzzsupport::require(check.height >= 1 && check.height <= platform::largestpictureheight);
    static const char* path = "fuzz-picture.pcx";
    std::FILE* file = std::fopen(path, "wb");
    if (!file) return 0;
    std::fwrite(data, 1, size, file);
    std::fclose(file);
    platform::picture image;
    if (platform::loadpcx(path, image) == platform::pcxverdict::readable) {
        fuzzsupport::require(image.width == check.width && image.height == check.height);
        fuzzsupport::require(image.pixels.size() == static_cast<std::size_t>(image.width) * image.height);
    }
    std::remove(path);
    return 0;
}

// The PNG decoder of the graphics plugin on any bytes: it never crashes,
// never passes the size limits, and a picture it decodes has exactly the
// size it was asked for, in its own colours and in 256.
#include "fuzzsupport.h"
#include "platform/picture/plugin/pngdecode.h"
#include "platform/picture/pngload.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::FILE* file = fuzzsupport::asfile(data, size);
    if (!file) return 0;
    platform::pngheader header = graphicsplugin::checkpng(file);
    if (header.verdict == platform::pngverdict::readable) {
        fuzzsupport::require(platform::decodablesize(header.width, header.height));
        // Half the size (at least one pixel), as a large picture is shown smaller.
        int width = header.width > 1 ? header.width / 2 : 1, height = header.height > 1 ? header.height / 2 : 1;
        std::rewind(file);
        platform::picture image;
        if (graphicsplugin::loadpng(file, width, height, image) == platform::pngverdict::readable) {
            fuzzsupport::require(image.width == width && image.height == height);
            fuzzsupport::require(image.pixels.size() == static_cast<std::size_t>(width) * height);
            fuzzsupport::require(image.rgb.size() == static_cast<std::size_t>(width) * height * 3);
        }
    }
    std::fclose(file);
    return 0;
}

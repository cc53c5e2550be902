/*
 * Settles the size a picture is shown at and decodes the file to fit it. The name's ending picks
 * the decoder: a PNG gets its size from its checked header, a PCX is scaled only when its check
 * calls it too large, and either decoder's verdict comes back as a pictureload.
 */
#include "view/picturefile.h"

#include <algorithm>
#include <cmath>

#include "platform/system/foldcase.h"
#include "platform/picture/pcxrows.h"
#include "platform/picture/pngload.h"

namespace {

// Without the length test, size() - 4 would wrap round for a name shorter than four characters.
bool endswithpng(const std::string& path) {
    return path.size() >= 4 && platform::samefolded(std::string_view(path).substr(path.size() - 4), ".png");
}

pictureload fromverdict(platform::pcxverdict v) {
    return v == platform::pcxverdict::readable ? pictureload::readable
         : v == platform::pcxverdict::toolarge ? pictureload::toolarge : pictureload::damaged;
}

pictureload loadpng(const std::string& path, platform::picture& image) {
    if (!platform::pngdecoding()) return pictureload::nodecoder;
    platform::pngheader header = platform::checkpngfile(path);
    if (header.verdict == platform::pngverdict::toolarge) return pictureload::toolarge;
    if (header.verdict != platform::pngverdict::readable) return pictureload::damaged;
    picturesize size = fitpicture(header.width, header.height);
    platform::pngverdict v = platform::loadpng(path, size.width, size.height, image);
    return v == platform::pngverdict::readable ? pictureload::readable
         : v == platform::pngverdict::toolarge ? pictureload::toolarge : pictureload::damaged;
}

}  // namespace

picturesize fitpicture(int width, int height) {
    constexpr int mostwidth = platform::largestpicturewidth, mostheight = platform::largestpictureheight;
    if (width <= mostwidth && height <= mostheight) return {width, height};
    double w = width, h = height;
    // The picture's own proportions are given up here: 4000 by 1000, if no mode holds it, counts
    // as 4000 by 3000 before scaling. A square one counts as wide.
    if (width >= height) h = w * 3 / 4;
    else w = h * 3 / 4;
    double scale = std::min(mostwidth / w, mostheight / h);
    // Whatever the rounding does, a side stays between 1 and the mode's limit.
    auto side = [](double v, int most) { return std::clamp(static_cast<int>(std::lround(v)), 1, most); };
    return {side(w * scale, mostwidth), side(h * scale, mostheight)};
}

pictureload loadpicturefile(const std::string& path, platform::picture& image) {
    if (endswithpng(path)) return loadpng(path, image);
    platform::pcxcheck check = platform::checkpcxfile(path);
    // A damaged file takes this way too, and loadpcx's own verdict is the answer.
    if (check.verdict != platform::pcxverdict::toolarge) return fromverdict(platform::loadpcx(path, image));
    picturesize size = fitpicture(check.width, check.height);
    return fromverdict(platform::loadpcxscaled(path, size.width, size.height, image));
}

// The median cut behind the palette of a picture of many colours.
#include "platform/picture/pcxquantize.h"

#include <algorithm>
#include <unordered_map>

namespace platform {

namespace {

// One distinct colour and the number of pixels that have it.
struct shade {
    std::uint32_t colour;
    std::uint32_t count;
};

// Channel 0 is red, 1 green, 2 blue: for 0x123456, channel 1 shifts by 8 and gives 0x34.
int channel(std::uint32_t colour, int which) { return static_cast<int>(colour >> (16 - 8 * which) & 0xFF); }

// A run of the shade list: the colours of one palette entry.
struct box {
    std::size_t first, last;  // [first, last)
    int widest = 0;           // the channel with the greatest spread
    int spread = 0;
};

void measure(const std::vector<shade>& shades, box& b) {
    // Starting below 0 lets even a box of one colour, with spread 0, set its widest channel. On a
    // tie the earlier channel stays.
    b.spread = -1;
    for (int c = 0; c < 3; ++c) {
        int low = 255, high = 0;
        for (std::size_t i = b.first; i < b.last; ++i) {
            low = std::min(low, channel(shades[i].colour, c));
            high = std::max(high, channel(shades[i].colour, c));
        }
        if (high - low > b.spread) {
            b.spread = high - low;
            b.widest = c;
        }
    }
}

// Splits the box at the median of its pixels along its widest channel.
box split(std::vector<shade>& shades, box& b) {
    // The box needs at least two shades, which a spread above 0 guarantees. Sorting reorders only
    // the box's own range, so the ranges of the other boxes still hold the same colours.
    int c = b.widest;
    std::sort(shades.begin() + static_cast<std::ptrdiff_t>(b.first), shades.begin() + static_cast<std::ptrdiff_t>(b.last),
              [c](const shade& x, const shade& y) { return channel(x.colour, c) < channel(y.colour, c); });
    std::uint64_t total = 0, half = 0;
    for (std::size_t i = b.first; i < b.last; ++i) total += shades[i].count;
    // The cut falls where the pixels, not the colours, are halved. Counts 1, 1, 1, 1 cut after the
    // second; the loop's first condition leaves at least one shade for the upper box.
    std::size_t at = b.first;
    while (at + 1 < b.last && half + shades[at].count <= total / 2) half += shades[at++].count;
    // A heavy first shade would leave the lower box empty. With counts 5, 1, 1 half the total is
    // 3, the loop stops at once, and this puts the first shade alone in the lower box.
    if (at == b.first) ++at;
    box upper{at, b.last};
    b.last = at;
    measure(shades, b);
    measure(shades, upper);
    return upper;
}

std::vector<box> cut(std::vector<shade>& shades) {
    std::vector<box> boxes{{0, shades.size()}};
    measure(shades, boxes[0]);
    while (boxes.size() < 256) {
        auto widest = std::max_element(boxes.begin(), boxes.end(),
                                       [](const box& x, const box& y) { return x.spread < y.spread; });
        // A greatest spread of 0 means that each box holds a single colour, so there is nothing
        // left to split and the colours stay exact.
        if (widest->spread <= 0) break;
        // split shrinks the box in place and returns before push_back can move the vector's
        // elements; widest must not be used after this.
        boxes.push_back(split(shades, *widest));
    }
    return boxes;
}

}  // namespace

void quantize(const std::vector<std::uint32_t>& colours, std::vector<std::uint8_t>& pixels,
              std::array<std::uint8_t, 768>& palette) {
    std::unordered_map<std::uint32_t, std::uint32_t> counts;
    for (std::uint32_t c : colours) ++counts[c];
    std::vector<shade> shades;
    shades.reserve(counts.size());
    for (const auto& [colour, count] : counts) shades.push_back({colour, count});
    // The hash map's order is unspecified; sorting by colour, which is unique here, gives the cuts
    // a fixed starting order.
    std::sort(shades.begin(), shades.end(), [](const shade& x, const shade& y) { return x.colour < y.colour; });
    // Without shades there must be no box at all, since an empty one would have weight 0 and the
    // average below divides by it.
    std::vector<box> boxes = shades.empty() ? std::vector<box>{} : cut(shades);
    std::unordered_map<std::uint32_t, std::uint8_t> index;
    palette.fill(0);
    for (std::size_t n = 0; n < boxes.size(); ++n) {
        std::uint64_t sum[3] = {0, 0, 0}, weight = 0;
        for (std::size_t i = boxes[n].first; i < boxes[n].last; ++i) {
            for (int c = 0; c < 3; ++c) sum[c] += static_cast<std::uint64_t>(channel(shades[i].colour, c)) * shades[i].count;
            weight += shades[i].count;
            index[shades[i].colour] = static_cast<std::uint8_t>(n);
        }
        // The average counts each colour by its pixels and rounds to the nearest: 10 once and 20
        // twice give (50 + 1) / 3 = 17. A box of one colour gives back exactly that colour.
        for (int c = 0; c < 3; ++c) palette[n * 3 + c] = static_cast<std::uint8_t>((sum[c] + weight / 2) / weight);
    }
    pixels.resize(colours.size());
    for (std::size_t i = 0; i < colours.size(); ++i) pixels[i] = index[colours[i]];
}

}  // namespace platform

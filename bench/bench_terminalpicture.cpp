// A picture of 4000x4000 pixels in its own colours drawn for the terminal
// (the decoded picture in, the bytes or the cells out) in each form and in
// the PC's cells, with the memory the drawing takes beyond the picture.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "benchmeasures.h"
#include "platform/picture/terminalimage.h"
#include "platform/terminal/colours.h"

namespace {

using benchmeasures::peakkilobytes;

constexpr int side = 4000;

// A gradient of many colours, so that no form gets an easy picture.
const platform::picture& bigpicture() {
    static platform::picture p = [] {
        platform::picture q;
        q.width = q.height = side;
        q.rgb.resize(static_cast<std::size_t>(side) * side * 3);
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                std::uint8_t* c = &q.rgb[(static_cast<std::size_t>(y) * side + x) * 3];
                c[0] = static_cast<std::uint8_t>(x * 255 / side);
                c[1] = static_cast<std::uint8_t>(y * 255 / side);
                c[2] = static_cast<std::uint8_t>((x ^ y) & 0xFF);
            }
        return q;
    }();
    return p;
}

void drawn(benchmark::State& state, platform::pictureform form) {
    const platform::picture& p = bigpicture();
    platform::terminalgraphics g;
    g.colours = platform::truecolours;
    g.cellwidth = 10;
    g.cellheight = 20;
    long before = peakkilobytes();
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string out = platform::terminalimage(p, g, form, platform::placeimage(p.width, p.height, g, form));
        bytes = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    state.counters["extraMB"] = static_cast<double>(peakkilobytes() - before) / 1024.0;
}

// In 8 or 16 colours: the cells of the 80x25 screen.
void BM_TerminalPictureCells(benchmark::State& state) {
    const platform::picture& p = bigpicture();
    platform::terminalgraphics g;
    long before = peakkilobytes();
    for (auto _ : state) {
        auto cells = platform::pictureincells(p, platform::placeimage(p.width, p.height, g, platform::pictureform::symbols));
        benchmark::DoNotOptimize(cells.data());
    }
    state.counters["extraMB"] = static_cast<double>(peakkilobytes() - before) / 1024.0;
}

void BM_TerminalPictureSixel(benchmark::State& state) { drawn(state, platform::pictureform::sixel); }
void BM_TerminalPictureKitty(benchmark::State& state) { drawn(state, platform::pictureform::kitty); }
void BM_TerminalPictureSymbols(benchmark::State& state) { drawn(state, platform::pictureform::symbols); }
BENCHMARK(BM_TerminalPictureSixel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TerminalPictureKitty)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TerminalPictureSymbols)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TerminalPictureCells)->Unit(benchmark::kMillisecond);

}  // namespace

// F6 on a snapshot of 4000 x 4000 pixels, plain (first argument 0) or
// interlaced (1), of shades with grain (second argument 0) or of noise
// that no compressor makes smaller (1): read and made to fit 1024 x 768
// (the decoding alone), and read, made to fit and drawn in the window of a
// private X display (all that stands between the key and the picture).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/picture/graphics.h"
#include "platform/picture/picture.h"
#include "support/pngwriter.h"
#include "support/tempfolder.h"
#include "support/xserver.h"
#include "view/picturefile.h"

namespace {

constexpr int side = 4000;

// A photograph's worth of detail: smooth shades with a grain that the
// compressor cannot fold away.
std::uint32_t grainedcolour(int x, int y) {
    std::uint32_t grain = (static_cast<std::uint32_t>(x) * 2654435761u ^ static_cast<std::uint32_t>(y) * 40503u) >> 26;
    std::uint32_t r = (x * 255 / side + grain) & 0xFF, g = (y * 255 / side + grain) & 0xFF,
                  b = ((x + y) * 255 / (2 * side)) & 0xFF;
    return r << 16 | g << 8 | b;
}

// Every bit of every pixel at random: the most bytes a picture of this
// size can make the decoder read.
std::uint32_t noisecolour(int x, int y) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 0x9E3779B1u ^ static_cast<std::uint32_t>(y) * 0x85EBCA77u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    return h & 0xFFFFFF;
}

// The pictures in both forms, each written once into a folder of its own
// when first asked for.
class largesnapshots {
public:
    std::string path(bool interlaced, bool noise) {
        std::string name = std::string(interlaced ? "interlaced" : "plain") + (noise ? "-noise" : "-grain") + ".png";
        std::filesystem::path file = folder.path() / name;
        if (!std::filesystem::exists(file)) {
            auto colour = noise ? noisecolour : grainedcolour;
            writebytes(file, interlaced ? interlacedpngfile(side, side, colour) : pngfile(side, side, colour));
        }
        return file.string();
    }

private:
    tempfolder folder;
};

std::string snapshot(const benchmark::State& state) {
    static largesnapshots made;
    return made.path(state.range(0) != 0, state.range(1) != 0);
}

void BM_LargePngDecodedToFit(benchmark::State& state) {
    const std::string path = snapshot(state);
    for (auto _ : state) {
        platform::picture image;
        if (loadpicturefile(path, image) != pictureload::readable) state.SkipWithError("not decoded");
        benchmark::DoNotOptimize(image.rgb.data());
    }
    state.counters["file_MB"] = static_cast<double>(std::filesystem::file_size(path)) / 1e6;
}
BENCHMARK(BM_LargePngDecodedToFit)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond);

// From the key to the picture in the window: decoding, the window opened
// and the picture drawn. Closing the window (after the next key) is not
// counted.
void BM_LargePngInTheWindow(benchmark::State& state) {
    const std::string path = snapshot(state);
    if (!haveXvfb()) return state.SkipWithError("Xvfb is not installed");
    xserver x;
    if (!x.running()) return state.SkipWithError("Xvfb did not start");
    std::optional<std::string> saved;
    if (const char* d = std::getenv("DISPLAY")) saved = d;
    // The library is started again, on this display.
    platform::endgraphics();
    setenv("DISPLAY", x.display().c_str(), 1);
    if (!platform::graphicsdisplay()) state.SkipWithError("no window on the display");
    for (auto _ : state) {
        platform::picture image;
        if (loadpicturefile(path, image) != pictureload::readable) state.SkipWithError("not decoded");
        if (!platform::opengraphics(1024, 768)) state.SkipWithError("no window");
        platform::drawpicture(image, 0, 0);
        state.PauseTiming();
        platform::closegraphics();
        state.ResumeTiming();
    }
    platform::endgraphics();
    if (saved) setenv("DISPLAY", saved->c_str(), 1);
    else unsetenv("DISPLAY");
}
BENCHMARK(BM_LargePngInTheWindow)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

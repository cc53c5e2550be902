// Writes the data of the demo folder that is easier made by a program than
// kept in the repository: the database kiralo.ini (through the program's own
// writer, so it is exactly the current format) and the PCX screenshots
// (through the tests' PCX writer).
// Run in the scratch copy of the demo folder.
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "db/gamedb.h"
#include "db/inifile.h"
#include "support/pcxwriter.h"

namespace {

struct demogame {
    const char* name;
    const char* base;
    const char* title;
    const char* sample;
    const char* extra;
    char compress;     // slot 3
    char soundcard;    // slot 2
    const char* tweaks;  // further "slot=code" changes, e.g. "12=D 18=170"
};

const demogame demogames[] = {
    {"astrogon", "!none", "Astro Gondola", "!none", "!none", 'y', '0', ""},
    {"astrogoj", "astrogon", "Astro Gondola (Japan)", "!none", "!none", 'y', '0', ""},
    {"bubbly", "!none", "Bubbly Caves", "!none", "!none", 'a', '0', "7=y"},
    {"cometrun", "!none", "Comet Runner", "!none", "!none", 'n', '0', "4=v 9=0"},
    {"dinobowl", "!none", "Dino Bowling", "dinobowl", "!none", 'y', '1', "14=A"},
    {"frogleap", "!none", "Frog Leap", "!none", "!none", 'a', '0', "1=z"},
    {"galaxor", "!none", "Galaxor", "!none", "-speed 1.5 -nothrottle", 'n', '0', "19=y"},
    {"hopper", "!none", "Hopper Hotel", "!none", "!none", 'y', '0', ""},
    {"jetpack", "!none", "Jet Pack Jamboree", "!none", "!none", 'y', '0', "12=I"},
    {"kraken", "!none", "Kraken of the Deep", "!none", "!none", 'y', '0', "12=D"},
    {"lunarlob", "!none", "Lunar Lobster", "!none", "!none", 'n', '0', "18=170 20=B 21=5"},
    {"moleman", "!none", "Mole Man", "!none", "!none", 'y', '0', ""},
    {"molemana", "moleman", "Mole Man (set 2)", "!none", "!none", 'y', '0', ""},
};

void applytweaks(gameoptions& options, const char* tweaks) {
    const char* p = tweaks;
    while (*p) {
        int slot = 0, used = 0;
        char code[8] = {};
        if (std::sscanf(p, "%d=%7s%n", &slot, code, &used) != 2) break;
        if (slot >= 0 && slot < optionslots) {
            // A number stands for a byte value (Flicker), a letter for itself.
            options[slot] = (code[0] >= '0' && code[0] <= '9' && code[1])
                                ? static_cast<unsigned char>(std::atoi(code))
                                : static_cast<unsigned char>(code[0]);
        }
        p += used;
        while (*p == ' ') ++p;
    }
}

void writedatabase() {
    resetgamedb();
    for (const demogame& g : demogames) {
        int i = gamedb.count;
        gamerecord& r = gamedb.records[i];
        setfield(r.name, g.name);
        setfield(r.base, g.base);
        setfield(r.title, g.title);
        setfield(r.sample, g.sample);
        setfield(r.exe, "MAME");
        setfield(r.extra, g.extra);
        r.optindex = i;
        gamedb.options[i] = gamedb.defaults;
        gamedb.options[i][3] = static_cast<unsigned char>(g.compress);
        gamedb.options[i][2] = static_cast<unsigned char>(g.soundcard);
        applytweaks(gamedb.options[i], g.tweaks);
        ++gamedb.count;
    }
    sortgames();
    if (!writeini()) std::fprintf(stderr, "demodata: could not write kiralo.ini\n");
}

// A made-up screenshot: a night sky with stars, a planet in the game's own
// colour and a ground strip, in 256 colours.
struct scene {
    int width, height, seed;

    // Palette: 0-63 the sky from black to deep blue, 64 white, 65-68 the
    // ground, 100-163 the planet from dark to light.
    unsigned char pixel(int x, int y) const {
        int ground = height * 7 / 8;
        if (y >= ground) return static_cast<unsigned char>(65 + ((x / 8 + y / 4) & 3));
        int cx = width * (2 + seed % 3) / 6, cy = height * 2 / 5, r = (width < height ? width : height) / 4;
        int dx = x - cx, dy = y - cy;
        if (dx * dx + dy * dy < r * r) {
            int light = 63 - ((dx + r) * 3 + (dy + r) * 2) * 63 / (5 * 2 * r);
            return static_cast<unsigned char>(100 + (light < 0 ? 0 : light > 63 ? 63 : light));
        }
        unsigned hash = static_cast<unsigned>(x * 7919 + y * 104729 + seed * 31337);
        hash = (hash ^ (hash >> 13)) * 1274126177u;
        if ((hash >> 24) < 2) return 64;
        return static_cast<unsigned char>(y * 63 / ground);
    }

    void palette(std::array<std::uint8_t, 768>& out) const {
        static const int hues[][3] = {{255, 140, 40}, {80, 220, 120}, {230, 80, 200}, {240, 220, 60}};
        const int* hue = hues[seed % 4];
        for (int i = 0; i < 256; ++i) {
            int r = 0, g = 0, b = 0;
            if (i < 64) { r = i / 2; g = i / 2; b = 40 + i * 3; }
            else if (i == 64) { r = g = b = 255; }
            else if (i < 69) { r = 60 + (i & 1) * 20; g = 40 + (i & 2) * 10; b = 20; }
            else if (i >= 100 && i < 164) { int l = i - 100; r = hue[0] * (l + 16) / 80; g = hue[1] * (l + 16) / 80; b = hue[2] * (l + 16) / 80; }
            out[i * 3] = static_cast<std::uint8_t>(r);
            out[i * 3 + 1] = static_cast<std::uint8_t>(g);
            out[i * 3 + 2] = static_cast<std::uint8_t>(b);
        }
    }
};

void writepcx(const std::string& path, int width, int height, int seed) {
    scene picture{width, height, seed};
    pcximage image;
    image.width = width;
    image.height = height;
    image.pixels.resize(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.pixels[static_cast<std::size_t>(y) * width + x] = picture.pixel(x, y);
    picture.palette(image.palette);
    std::string out = pcxfile(image);
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return;
    std::fwrite(out.data(), 1, out.size(), f);
    std::fclose(f);
}

}  // namespace

int main(int argc, char** argv) {
    std::string what = argc > 1 ? argv[1] : "all";
    if (what == "all" || what == "ini") writedatabase();
    if (what == "all" || what == "pcx") {
        writepcx("pcx/astrogon.pcx", 256, 224, 1);
        writepcx("pcx/bubbly.pcx", 320, 240, 2);
        writepcx("pcxstore/galaxor.pcx", 224, 256, 3);
        writepcx("pcxstore/dinobowl.pcx", 300, 220, 4);
    }
    return 0;
}

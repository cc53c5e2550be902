// A fresh screen, database and folder for the screenshot viewer's tests,
// without a graphics display (the picture is drawn on the text screen),
// with the screen kept as it stood when the viewer waited for a key.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "db/gamedb.h"
#include "launch/emulator.h"
#include "platform/picture/graphics.h"
#include "platform/terminal/terminal.h"
#include "screen/screen.h"
#include "support/fakes.h"
#include "support/gamedata.h"
#include "support/pcxwriter.h"
#include "support/screentest.h"
#include "support/tempfolder.h"

namespace picturetest {

// At the viewer's first wait for a key: keeps the screen, then types a key.
struct firstwait {
    static inline std::optional<std::array<unsigned char, platform::screenbytes>> cells;
    static bool take(platform::faketerminal& terminal) {
        if (cells) return false;
        cells = terminal.cells();
        terminal.type(" ");
        return true;
    }
    static unsigned char ch(int col, int row) { return (*cells)[(row * 80 + col) * 2]; }
    static unsigned char attr(int col, int row) { return (*cells)[(row * 80 + col) * 2 + 1]; }
    static std::string row(int row) {
        std::string t;
        for (int col = 0; col < 80; ++col) t += static_cast<char>(ch(col, row));
        return t;
    }
};

// Runs without a display, whatever the environment has.
class withoutdisplay {
public:
    withoutdisplay() {
        if (const char* d = std::getenv("DISPLAY")) saved = d;
        unsetenv("DISPLAY");
    }
    ~withoutdisplay() {
        if (saved) setenv("DISPLAY", saved->c_str(), 1);
    }

private:
    std::optional<std::string> saved;
};

class viewertest : public screentest {
protected:
    void SetUp() override {
        firstwait::cells.reset();
        screentest::SetUp();
        screen.onempty = firstwait::take;
        std::filesystem::create_directory("pcx");
        putgame("pacman");
        // Snapshots are also looked for where the emulator keeps them: here
        // it is asked nothing and knows no such folder.
        askemulatorswith([](const std::string&) { return emulatorinfo{}; });
    }
    void TearDown() override {
        askemulatorswith({});
        screentest::TearDown();
    }
    void putgame(const char* name) {
        gamedata::addgame({.name = name, .title = ""});
    }
    void setaltpcxdir(const char* folder) {
        setfield(gamedb.feoptions.altpcxdir, folder);
    }

    withoutdisplay nodisplay;
    tempfolder folder;
};

// A picture of 256 x 224 (the first graphics mode's size) in 57,344
// colours, no two pixels alike.
constexpr int gradientwidth = 256, gradientheight = 224;
inline std::uint32_t gradientcolour(int x, int y) {
    return static_cast<std::uint32_t>(x) << 16 | static_cast<std::uint32_t>(y) << 8 | ((x * 3 + y * 5) & 0xFF);
}

// A picture whose blocks of 2 x 2 pixels average to blockaverage(block's
// column, block's row): blue differs within each block.
inline std::uint32_t blockedcolour(int x, int y) {
    int bx = x / 2, by = y / 2;
    int blue = 2 * ((bx + by) % 120) + ((x + y) & 1) * 2;
    return static_cast<std::uint32_t>(bx & 0xFF) << 16 | static_cast<std::uint32_t>(by & 0xFF) << 8 |
           static_cast<std::uint32_t>(blue);
}
inline std::uint32_t blockaverage(int bx, int by) {
    return static_cast<std::uint32_t>(bx & 0xFF) << 16 | static_cast<std::uint32_t>(by & 0xFF) << 8 |
           static_cast<std::uint32_t>(2 * ((bx + by) % 120) + 1);
}

// Packs the member (a path under the folder, kept as it is) into the
// archive with the real zip.
inline void zip(const std::string& archive, const std::string& folder, const std::string& member) {
    std::string command = "cd '" + folder + "' && zip -q '" + std::filesystem::absolute(archive).string() + "' '" +
                          member + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

// PC colours the terminal picture uses for plain pictures.
constexpr std::uint32_t pcblue = 0x0000AA, pcred = 0xAA0000, pcgreen = 0x00AA00;
constexpr unsigned char fullblock = 0xDB, upperhalf = 0xDF, lowerhalf = 0xDC;

}  // namespace picturetest

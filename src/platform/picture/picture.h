// PCX pictures and the graphics window that shows them, without the
// graphics library's types. Pictures are checked before the library sees
// them: a damaged or hostile file is refused, never handed on.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/terminal/keys.h"

namespace platform {

// An 8-bit picture and its 256-colour palette.
struct picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;         // width * height colour numbers, row by row
    std::array<std::uint8_t, 768> palette{};  // red, green, blue (0 to 255) of each colour
    // When not empty: width * height * 3 bytes (red, green, blue), the
    // picture in its own colours (a PNG picture); pixels and palette then
    // hold its 256-colour form.
    std::vector<std::uint8_t> rgb;
};

// The largest picture that is ever loaded.
constexpr int largestpicturewidth = 1024;
constexpr int largestpictureheight = 768;

enum class pcxverdict {
    readable,  // sound, and small enough to load
    toolarge,  // sound header, but wider or higher than the largest picture
    damaged,   // not a PCX file this program reads, or its body is broken
};

struct pcxcheck {
    pcxverdict verdict = pcxverdict::damaged;
    int width = 0;
    int height = 0;
    int planes = 0;  // 1 (with a 256-colour palette) or 3
};

// Checks the whole file's bytes: the header (manufacturer 10, run-length
// encoding, 8 bits in 1 or 3 planes, bytes per line fitting the width),
// then, for a picture small enough, that the run-length body decodes
// completely inside the file and, for one plane, that the palette follows.
pcxcheck checkpcx(std::string_view bytes);

// Reads the file (no more than a sound picture of the largest size can
// take) and checks it. A file too long to be an honest picture is damaged.
pcxcheck checkpcxfile(std::string_view dospath, std::string* bytes = nullptr);

// Checks and loads a picture (without the graphics library, so that the
// picture in the terminal needs no plugin).
pcxverdict loadpcx(std::string_view dospath, picture& result);

// Is there a graphics display to open windows on (the graphics plugin
// loaded and the library started with a windowing system)? The first call
// loads the plugin.
bool graphicsdisplay();

// Opens a window of exactly width x height pixels, in the desktop's colour
// depth (256 colours where it has no more); false when that cannot be done.
bool opengraphics(int width, int height);
// Clears the window to the palette's colour 0 and copies the picture to
// the window with its top left corner at (left, top): a PNG picture in its
// own colours where the window has more than 256, a PCX by its palette.
void drawpicture(const picture& image, int left, int top);
// Discards what consumekey takes of the keys already waiting at the
// terminal, then waits for a key at the terminal or, while a window is
// open, in the window or for its close button. The key read at the
// terminal, whole; no key for one in the window or its close button.
keypress waitgraphicskey();
// Closes the window.
void closegraphics();

}  // namespace platform

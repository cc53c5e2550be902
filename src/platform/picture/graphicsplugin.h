// What the graphics plugin (a shared object loaded when a picture first
// needs a window) offers the program. The plugin holds every call of the
// graphics library, so starting the program never loads that library or
// the windowing system's.
#pragma once
#include "platform/picture/graphics.h"
#include "platform/picture/picture.h"
#include "platform/picture/pngload.h"

namespace platform {

// Raised whenever a member is added, removed or changed: a plugin of
// another build is refused rather than called wrongly.
constexpr int graphicspluginversion = 3;

struct graphicsplugin {
    int version = graphicspluginversion;
    // Starts the library; true when there is a windowing system to open
    // windows on. Prints nothing and leaves the terminal's modes alone.
    bool (*start)();
    void (*end)();
    // Opens a window of exactly width x height pixels in the desktop's
    // colour depth (256 colours where it has no more).
    // A key pressed in the window or a click on its close button writes a
    // byte to notifyfd (which must not block) and is remembered.
    bool (*open)(int width, int height, int notifyfd);
    // Clears the window to the palette's colour 0 and copies the picture
    // with its top left corner at (left, top): in its own colours (rgb)
    // when it has them and the window more than 256, else by its palette.
    void (*draw)(const picture& image, int left, int top);
    // True (once) when a key was pressed in the window or its close button
    // clicked since the window opened or since the last true.
    bool (*takewindowkey)();
    void (*close)();
    // PNG pictures (the plugin holds the PNG library), read from an open
    // file: its header, and the whole picture decoded row by row into
    // width x height, in its own colours (rgb) and in 256.
    pngheader (*checkpng)(std::FILE* file);
    pngverdict (*loadpng)(std::FILE* file, int width, int height, picture& result);
};

}  // namespace platform

// The one symbol the plugin exports.
extern "C" const platform::graphicsplugin* kiralo_graphics_plugin();
#define KIRALO_GRAPHICS_PLUGIN_ENTRY "kiralo_graphics_plugin"

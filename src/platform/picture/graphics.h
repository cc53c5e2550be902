// The graphics plugin: loaded, and the graphics library started, when a
// picture is first shown, never at start-up.
#pragma once
#include <string>

// The plugin's file name, looked for next to the program and in
// ../lib/kiralo/ from the program's folder (where installing puts it).
#define KIRALO_GRAPHICS_PLUGIN_FILE "kiralo-graphics.so"

namespace platform {

// Loads the plugin (once) and starts the graphics library. Prints nothing
// and leaves the terminal alone. Later calls do nothing.
void startgraphics();
// Ends the graphics library if it was started.
void endgraphics();

// Why the plugin could not be loaded, once a load was tried and failed;
// empty otherwise.
std::string graphicsfault();

// Tests: where the plugin is looked for instead of the usual places (an
// empty path: the usual places again). Takes effect before the first load.
void usegraphicsplugin(const std::string& path);

}  // namespace platform

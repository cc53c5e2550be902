// Finding and loading the graphics plugin. It lies next to the program
// (in the build) or in ../lib/kiralo/ from the program's folder (where
// installing puts it).
#include "platform/picture/graphics.h"

#include <dlfcn.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/picture/graphicsplugin.h"
#include "platform/picture/picture.h"
#include "platform/terminal/terminal.h"

namespace platform {

namespace {

// The table lies inside the loaded object; it is null until a load succeeds.
const graphicsplugin* plugin = nullptr;
// Set by the first attempt even if it fails, so a missing plugin is not searched for at every
// call.
bool tried = false;
bool started = false;
bool windowing = false;
std::string fault;
std::string chosenpath;

std::string programfolder() {
    std::string path(4096, '\0');
    ssize_t n = ::readlink("/proc/self/exe", path.data(), path.size() - 1);
    if (n <= 0) return {};
    // readlink gives a length and writes no terminator, so the string is cut to that length here.
    path.resize(static_cast<std::size_t>(n));
    std::size_t slash = path.rfind('/');
    // The slash is kept, so file names can be appended directly: /usr/bin/game gives /usr/bin/.
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::vector<std::string> places() {
    // A chosen path replaces the usual places entirely, with no falling back to them.
    if (!chosenpath.empty()) return {chosenpath};
    std::string folder = programfolder();
    if (folder.empty()) return {};
    return {folder + KIRALO_GRAPHICS_PLUGIN_FILE, folder + "../lib/kiralo/" KIRALO_GRAPHICS_PLUGIN_FILE};
}

const graphicsplugin* loadfrom(const std::string& path) {
    // An absent file sets no fault, so the search moves on quietly; a file that is there but
    // unusable leaves its reason in fault.
    if (::access(path.c_str(), F_OK) != 0) return nullptr;
    void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = ::dlerror();
        fault = why ? why : path + ": cannot be loaded";
        return nullptr;
    }
    using entry = const graphicsplugin* (*)();
    auto find = reinterpret_cast<entry>(::dlsym(handle, KIRALO_GRAPHICS_PLUGIN_ENTRY));
    const graphicsplugin* table = find ? find() : nullptr;
    // The version is compared before any function pointer of the table is used, since the layout
    // after it may differ.
    if (!table || table->version != graphicspluginversion) {
        fault = path + ": made for another version of the program";
        ::dlclose(handle);
        return nullptr;
    }
    // The handle is not kept and the object stays loaded, so the table and its functions remain
    // valid for the rest of the run.
    return table;
}

void loadplugin() {
    if (tried) return;
    tried = true;
    for (const std::string& path : places()) {
        plugin = loadfrom(path);
        if (plugin) {
            fault.clear();
            return;
        }
    }
    // A reason left by a file that was found but refused is more useful than this one, so it is
    // kept.
    if (fault.empty()) fault = KIRALO_GRAPHICS_PLUGIN_FILE " was not found next to the program";
}

}  // namespace

void startgraphics() {
    if (started) return;
    loadplugin();
    if (!plugin) return;
    windowing = plugin->start();
    // Set even when start() reported no windowing system: the library is running all the same, and
    // endgraphics must still end it.
    started = true;
    // The windowing system's start put in handlers of its own (which print
    // a line on SIGTERM); the terminal's restoring ones go back on top.
    installsignalhandlers();
}

void endgraphics() {
    if (!started) return;
    plugin->end();
    started = false;
    windowing = false;
}

// Asking is enough to load the plugin and start the library, if that has not happened yet.
bool graphicsdisplay() {
    startgraphics();
    return started && windowing;
}

std::string graphicsfault() { return fault; }

void usegraphicsplugin(const std::string& path) {
    chosenpath = path;
    // Must come before plugin is cleared, because endgraphics calls end() through it.
    if (started) endgraphics();
    plugin = nullptr;
    tried = false;
    fault.clear();
}

// Does not load anything itself: null until startgraphics has succeeded, and again after
// endgraphics.
const graphicsplugin* loadedgraphics() { return started ? plugin : nullptr; }

}  // namespace platform

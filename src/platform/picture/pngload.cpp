// PNG pictures through the graphics plugin, which holds the PNG library.
#include "platform/picture/pngload.h"

#include <cstdio>

#include "platform/system/files.h"
#include "platform/picture/graphics.h"
#include "platform/picture/graphicsplugin.h"

namespace platform {

const graphicsplugin* loadedgraphics();

namespace {

// Starts the graphics before asking for the table. Unlike opengraphics it does not ask
// graphicsdisplay, so pictures are decoded without a windowing system too.
const graphicsplugin* pngplugin() {
    startgraphics();
    return loadedgraphics();
}

// Owns the open file and closes it on every way out, a failed decode included. A copy would close
// the same file twice, so copying is ruled out.
struct openpicture {
    std::FILE* file;
    explicit openpicture(std::string_view dospath) : file(openfile(dospath, "rb")) {}
    ~openpicture() {
        if (file) std::fclose(file);
    }
    openpicture(const openpicture&) = delete;
    openpicture& operator=(const openpicture&) = delete;
};

}  // namespace

bool pngdecoding() { return pngplugin() != nullptr; }

pngheader checkpngfile(std::string_view dospath) {
    const graphicsplugin* plugin = pngplugin();
    openpicture picturefile(dospath);
    // The default header says damaged with size 0 x 0, the same answer for an absent plugin and a
    // file that cannot be opened.
    if (!plugin || !picturefile.file) return {};
    return plugin->checkpng(picturefile.file);
}

pngverdict loadpng(std::string_view dospath, int width, int height, picture& result) {
    const graphicsplugin* plugin = pngplugin();
    openpicture picturefile(dospath);
    if (!plugin || !picturefile.file) return pngverdict::damaged;
    return plugin->loadpng(picturefile.file, width, height, result);
}

}  // namespace platform

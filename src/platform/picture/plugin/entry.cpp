// The plugin's one exported symbol: the table of what it offers.
#include "platform/picture/graphicsplugin.h"
#include "platform/picture/plugin/pngdecode.h"
#include "platform/picture/plugin/quietoutput.h"

namespace {

// The table is the plugin's C-like face: nothing thrown here crosses it.
// Memory for a picture is all that can run out.
platform::pngheader checkpng(std::FILE* file) {
    try {
        return graphicsplugin::checkpng(file);
    } catch (...) {
        return {};
    }
}

platform::pngverdict loadpng(std::FILE* file, int width, int height, platform::picture& result) {
    try {
        return graphicsplugin::loadpng(file, width, height, result);
    } catch (...) {
        return platform::pngverdict::toolarge;
    }
}

const platform::graphicsplugin table = {
    .version = platform::graphicspluginversion,
    .start = graphicsplugin::start,
    .end = graphicsplugin::end,
    .open = graphicsplugin::open,
    .draw = graphicsplugin::draw,
    .takewindowkey = graphicsplugin::takewindowkey,
    .close = graphicsplugin::close,
    .checkpng = checkpng,
    .loadpng = loadpng,
};

}  // namespace

extern "C" __attribute__((visibility("default"))) const platform::graphicsplugin* kiralo_graphics_plugin() {
    return &table;
}

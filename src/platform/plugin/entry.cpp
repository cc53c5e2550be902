// The plugin's one exported symbol: the table of what it offers.
#include "platform/graphicsplugin.h"
#include "platform/plugin/pngdecode.h"
#include "platform/plugin/quietoutput.h"

namespace {

// Designated initializers must keep the order in which the struct declares its fields.
const platform::graphicsplugin table = {
    .version = platform::graphicspluginversion,
    .start = graphicsplugin::start,
    .end = graphicsplugin::end,
    .open = graphicsplugin::open,
    .draw = graphicsplugin::draw,
    .takewindowkey = graphicsplugin::takewindowkey,
    .close = graphicsplugin::close,
    .checkpng = graphicsplugin::checkpng,
    .loadpng = graphicsplugin::loadpng,
};

}  // namespace

// C linkage keeps the name unmangled for lookup by string, and default visibility exports it even
// under -fvisibility=hidden. The table is static: the caller never frees it.
extern "C" __attribute__((visibility("default"))) const platform::graphicsplugin* kiralo_graphics_plugin() {
    return &table;
}

// One picture (PCX or PNG, made smaller when no mode holds it) in the
// graphics mode chosen for it, then back to the text screen. In the window
// or in the terminal, as the Pictures setting and the display say.
#include <string>

#include "platform/picture/graphics.h"
#include "platform/picture/picture.h"
#include "screen/screen.h"
#include "view/picturefile.h"
#include "view/pictureplace.h"
#include "view/termpicture.h"
#include "view/view.h"

namespace {

void backtotext() {
    textmode();
    hidecursor();
}

void damagedpicture() {
    messagescreen({{8, "This picture file is damaged and cannot be shown.", 6},
                   {12, "Press any key to return to KIRALO", 5}});
}

void toolargepicture() {
    messagescreen({{8, "This picture is too large to be shown", 6},
                   {9, "(more than 16384 pixels on a side, or 16 million in all).", 6},
                   {12, "Press any key to return to KIRALO", 5}});
}

void nopngdecoder() {
    messagescreen({{8, "PNG pictures are read by the graphics plugin", 6},
                   {9, KIRALO_GRAPHICS_PLUGIN_FILE ", which could not be loaded.", 6},
                   {12, "Press any key to return to KIRALO", 5}});
}

// Once a run: the plugin that opens picture windows could not be loaded.
void nowindow() {
    static bool told = false;
    if (told || platform::graphicsfault().empty()) return;
    told = true;
    messagescreen({{7, "The picture window cannot be opened:", 6},
                   {8, "the graphics plugin " KIRALO_GRAPHICS_PLUGIN_FILE " could not be loaded.", 6},
                   {10, "The picture is shown in the terminal instead.", 6},
                   {12, "Press any key to see the picture", 5}});
}

// The caption's row under a window.
constexpr int captionrow = 24;

}  // namespace

int showpcx(const std::string& path, int unsafevidmodes) {
    platform::keypress key;
    return showpcxcaptioned(path, unsafevidmodes, "", key);
}

int showpcxcaptioned(const std::string& path, int unsafevidmodes, const std::string& caption,
                     platform::keypress& key) {
    key = {};
    platform::picture image;
    switch (loadpicturefile(path, image)) {
    case pictureload::readable: break;
    case pictureload::toolarge: return toolargepicture(), 0;
    case pictureload::damaged: return damagedpicture(), 0;
    case pictureload::nodecoder: return nopngdecoder(), 0;
    }
    pcxplacement place = placepicture(image.width, image.height, unsafevidmodes);
    if (place.entry < 0) return 0;
    const pcxmode& mode = pcxmodes[place.entry];
    int left = place.left, top = place.top;
    pictureplace chosen = picturesetting();
    if (inwindow(chosen, terminalshowspixels, platform::graphicsdisplay)) {
        if (!platform::opengraphics(mode.width, mode.height)) {
            backtotext();
            return -1;
        }
        platform::drawpicture(image, left, top);
        drawcaption(caption, captionrow);
        key = platform::waitgraphicskey();
        platform::closegraphics();
    } else {
        if (chosen != pictureplace::terminal) nowindow();
        key = showterminalpicture(image, caption);
    }
    backtotext();
    return 0;
}

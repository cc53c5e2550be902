// The picture window, through the graphics plugin, and the wait for a key
// while a picture is shown.
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include "platform/picture/graphicsplugin.h"
#include "platform/terminal/keyboard.h"
#include "platform/picture/picture.h"
#include "platform/system/signals.h"
#include "platform/terminal/terminal.h"

namespace platform {

const graphicsplugin* loadedgraphics();

namespace {

// The window's keys and close button wake the wait through this pipe.
int windowpipe[2] = {-1, -1};
bool windowopen = false;

// One pipe serves all windows in turn. Both ends are non-blocking: drainpipe ends at an empty pipe
// instead of hanging, and a full one cannot stall the library's thread that writes to it. After a
// failure both ends stay -1 and the next opengraphics tries again.
void makepipe() {
    if (windowpipe[0] >= 0) return;
    if (::pipe2(windowpipe, O_NONBLOCK | O_CLOEXEC) != 0) windowpipe[0] = windowpipe[1] = -1;
}

void drainpipe() {
    char buffer[64];
    if (windowpipe[0] >= 0)
        while (::read(windowpipe[0], buffer, sizeof buffer) > 0) {
        }
}

bool windowkey() {
    const graphicsplugin* g = loadedgraphics();
    if (!windowopen || !g) return false;
    // The pipe is emptied before the flag is taken, because the plugin sets the flag first and
    // writes its byte after. In the opposite order a key arriving between the two steps would lose
    // its byte, and the wait would sleep on.
    drainpipe();
    return g->takewindowkey();
}

}  // namespace

bool opengraphics(int width, int height) {
    const graphicsplugin* g = loadedgraphics();
    if (!g || !graphicsdisplay()) return false;
    makepipe();
    drainpipe();
    windowopen = g->open(width, height, windowpipe[1]);
    return windowopen;
}

void drawpicture(const picture& image, int left, int top) {
    const graphicsplugin* g = loadedgraphics();
    if (g && windowopen) g->draw(image, left, top);
}

keypress waitgraphicskey() {
    terminal& t = term();
    consumekey();
    // Forgets a key or close press from before the wait, as consumekey does for the terminal.
    windowkey();
    alsowakeon(windowopen ? windowpipe[0] : -1);
    for (;;) {
        // The terminal is asked first, so its key wins when both have one.
        if (t.keywaiting()) break;
        if (windowkey()) {
            alsowakeon(-1);
            return {};
        }
        t.waitforinput(waitforever);
    }
    alsowakeon(-1);
    return t.readkey();
}

void closegraphics() {
    const graphicsplugin* g = loadedgraphics();
    if (g && windowopen) g->close();
    windowopen = false;
    drainpipe();
}

}  // namespace platform

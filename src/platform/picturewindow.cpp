// The window a picture is shown in: one graphics mode of the library's
// windowed driver, exactly the mode's size, 256 colours.
#define ALLEGRO_NO_MAGIC_MAIN
#include <allegro.h>

#include <atomic>
#include <cstring>

#include "platform/allegrocalls.h"
#include "platform/picture.h"
#include "platform/terminal.h"

namespace platform {

namespace {

// Set on the library's thread and read by the wait loop on the program's, hence atomic.
std::atomic<bool> closeclicked{false};
bool keyboardon = false;

// Called on the library's own thread.
void onclose() { closeclicked = true; }

// How often the wait looks at the window between looks at the terminal.
constexpr int waitstep = 20;

// Call with a key waiting. A code of 0 announces a second one, which is read here too, after at
// most one waitstep, so that it does not count as the next key.
void readterminalkey() {
    terminal& t = term();
    int code = t.readkeycode();
    if (code != 0) return;
    if (!t.keywaiting()) t.waitforinput(waitstep);
    if (t.keywaiting()) t.readkeycode();
}

}  // namespace

bool opengraphics(int width, int height) {
    if (!graphicsdisplay()) return false;
    quietoutput quiet;
    set_color_depth(8);
    if (set_gfx_mode(GFX_AUTODETECT_WINDOWED, width, height, 0, 0) != 0) return false;
    set_window_title("KIRALO");
    // Cleared before the callback is installed, so a click on the new window is not lost.
    closeclicked = false;
    set_close_button_callback(onclose);
    keyboardon = install_keyboard() == 0;
    return true;
}

void drawpicture(const picture& image, int left, int top) {
    clear_to_color(screen, 0);
    PALETTE palette;
    for (int c = 0; c < 256; ++c) {
        // The library's palette levels run from 0 to 63, so 8-bit values lose two bits: 255
        // becomes 63.
        palette[c].r = image.palette[c * 3] >> 2;
        palette[c].g = image.palette[c * 3 + 1] >> 2;
        palette[c].b = image.palette[c * 3 + 2] >> 2;
        palette[c].filler = 0;
    }
    set_palette(palette);
    BITMAP* bitmap = create_bitmap_ex(8, image.width, image.height);
    if (!bitmap) return;
    for (int y = 0; y < image.height; ++y)
        std::memcpy(bitmap->line[y], image.pixels.data() + static_cast<std::size_t>(y) * image.width, image.width);
    blit(bitmap, screen, 0, 0, left, top, image.width, image.height);
    destroy_bitmap(bitmap);
}

void waitgraphicskey() {
    terminal& t = term();
    // Drops up to two codes already waiting, enough for one key that comes as 0 and a second code.
    if (t.keywaiting()) t.readkeycode();
    if (t.keywaiting()) t.readkeycode();
    if (keyboardon) clear_keybuf();
    for (;;) {
        if (t.keywaiting()) return readterminalkey();
        if (keyboardon && keypressed()) {
            readkey();
            return;
        }
        if (closeclicked) return;
        // Sleeps until terminal input or the end of the step, which bounds how late a window key
        // or close click is noticed.
        t.waitforinput(waitstep);
    }
}

void closegraphics() {
    quietoutput quiet;
    if (keyboardon) remove_keyboard();
    keyboardon = false;
    // The callback goes before the flag is cleared, so that a late click does not set it again.
    set_close_button_callback(nullptr);
    closeclicked = false;
    set_gfx_mode(GFX_TEXT, 0, 0, 0, 0);
}

}  // namespace platform

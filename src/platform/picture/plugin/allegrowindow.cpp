// The window a picture is shown in: one graphics mode of the library's
// windowed driver, exactly the mode's size, 256 colours.
#define ALLEGRO_NO_MAGIC_MAIN
#include <allegro.h>
#include <unistd.h>

#include <atomic>
#include <cstring>

#include "platform/picture/plugin/quietoutput.h"

namespace graphicsplugin {

namespace {

std::atomic<bool> windowkey{false};
std::atomic<int> wakefd{-1};
bool keyboardon = false;

// Both run on the library's own thread: they note the event and wake the
// program's wait.
void wake() {
    windowkey = true;
    int fd = wakefd;
    if (fd < 0) return;
    char b = 1;
    ssize_t n = ::write(fd, &b, 1);
    (void)n;  // a full pipe already holds a wake-up
}
void onclose() { wake(); }
void onscancode(int scancode) {
    if (!(scancode & 0x80)) wake();
}

}  // namespace

bool open(int width, int height, int notifyfd) {
    if (!windowing()) return false;
    quietoutput quiet;
    set_color_depth(8);
    if (set_gfx_mode(GFX_AUTODETECT_WINDOWED, width, height, 0, 0) != 0) return false;
    set_window_title("KIRALO");
    windowkey = false;
    wakefd = notifyfd;
    set_close_button_callback(onclose);
    keyboardon = install_keyboard() == 0;
    if (keyboardon) {
        clear_keybuf();
        keyboard_lowlevel_callback = onscancode;
    }
    windowkey = false;
    return true;
}

void draw(const platform::picture& image, int left, int top) {
    clear_to_color(screen, 0);
    PALETTE palette;
    for (int c = 0; c < 256; ++c) {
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

bool takewindowkey() { return windowkey.exchange(false); }

void close() {
    quietoutput quiet;
    if (keyboardon) {
        keyboard_lowlevel_callback = nullptr;
        remove_keyboard();
    }
    keyboardon = false;
    set_close_button_callback(nullptr);
    wakefd = -1;
    windowkey = false;
    set_gfx_mode(GFX_TEXT, 0, 0, 0, 0);
}

}  // namespace graphicsplugin

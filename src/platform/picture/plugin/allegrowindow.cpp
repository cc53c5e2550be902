// The window a picture is shown in: one graphics mode of the library's
// windowed driver, exactly the mode's size, in the desktop's own colour
// depth (256 colours where the desktop has no more, or that mode fails).
#define ALLEGRO_NO_MAGIC_MAIN
#include <allegro.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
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

// The desktop's depth when it has more than 256 colours, else 0.
int desktopdepth() {
    int depth = desktop_color_depth();
    return depth == 15 || depth == 16 || depth == 24 || depth == 32 ? depth : 0;
}

bool setmode(int depth, int width, int height) {
    set_color_depth(depth);
    return set_gfx_mode(GFX_AUTODETECT_WINDOWED, width, height, 0, 0) == 0;
}

// 256 colours: the picture's numbers with its palette, as the library
// keeps it (6 bits a colour).
void drawwithpalette(const platform::picture& image, int left, int top) {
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

// More colours: the picture's own where it has them, else its palette's
// colours (all 8 bits of each), in the window's depth.
void drawowncolours(const platform::picture& image, int left, int top, int depth) {
    auto colour = [depth](const std::uint8_t* c) { return makecol_depth(depth, c[0], c[1], c[2]); };
    int palette[256];
    for (int c = 0; c < 256; ++c) palette[c] = colour(&image.palette[static_cast<std::size_t>(c) * 3]);
    clear_to_color(screen, palette[0]);
    BITMAP* bitmap = create_bitmap_ex(depth, image.width, image.height);
    if (!bitmap) return;
    std::size_t count = static_cast<std::size_t>(image.width) * image.height;
    bool own = image.rgb.size() == count * 3;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            std::size_t at = static_cast<std::size_t>(y) * image.width + x;
            putpixel(bitmap, x, y, own ? colour(&image.rgb[at * 3]) : palette[image.pixels[at]]);
        }
    blit(bitmap, screen, 0, 0, left, top, image.width, image.height);
    destroy_bitmap(bitmap);
}

}  // namespace

bool open(int width, int height, int notifyfd) {
    if (!windowing()) return false;
    quietoutput quiet;
    int depth = desktopdepth();
    if (!(depth && setmode(depth, width, height)) && !setmode(8, width, height)) return false;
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
    int depth = bitmap_color_depth(screen);
    if (depth == 8) drawwithpalette(image, left, top);
    else drawowncolours(image, left, top, depth);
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

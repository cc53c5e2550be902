// Loading a checked PCX picture through the graphics library, from the
// very bytes that were checked (the file cannot change in between).
#define ALLEGRO_NO_MAGIC_MAIN
#include <allegro.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/graphics.h"
#include "platform/picture.h"

namespace platform {

namespace {

// The library reads the bytes through a file of its own kind.
struct memoryfile {
    std::string_view bytes;
    std::size_t at = 0;
};

// Nothing to free: the bytes and the memoryfile belong to loadpcx, which outlives the open file.
int memclose(void*) { return 0; }
int memgetc(void* p) {
    auto* f = static_cast<memoryfile*>(p);
    return f->at < f->bytes.size() ? static_cast<unsigned char>(f->bytes[f->at++]) : EOF;
}
// Only the position moves back. The bytes are read-only, so the next read gives the source's own
// byte, whatever c was.
int memungetc(int c, void* p) {
    auto* f = static_cast<memoryfile*>(p);
    if (f->at == 0) return EOF;
    --f->at;
    return c;
}
long memread(void* out, long n, void* p) {
    auto* f = static_cast<memoryfile*>(p);
    // A negative n counts as 0, and a long read is cut to what is left. No function here moves at
    // beyond the size, so the subtraction cannot wrap.
    std::size_t count = std::min<std::size_t>(n < 0 ? 0 : static_cast<std::size_t>(n), f->bytes.size() - f->at);
    std::memcpy(out, f->bytes.data() + f->at, count);
    f->at += count;
    return static_cast<long>(count);
}
int memputc(int, void*) { return EOF; }
long memwrite(const void*, long, void*) { return 0; }
// The offset counts forward from the current position. Landing exactly on the end is allowed;
// going back or past it fails and moves nothing.
int memseek(void* p, int offset) {
    auto* f = static_cast<memoryfile*>(p);
    if (offset < 0 || static_cast<std::size_t>(offset) > f->bytes.size() - f->at) return -1;
    f->at += static_cast<std::size_t>(offset);
    return 0;
}
int memeof(void* p) {
    auto* f = static_cast<memoryfile*>(p);
    return f->at >= f->bytes.size();
}
int memerror(void*) { return 0; }

// The entries are matched by position, so their order must stay that of the library's struct.
const PACKFILE_VTABLE memoryvtable = {memclose, memgetc, memungetc, memread, memputc,
                                      memwrite, memseek, memeof,    memerror};

// The library's palette holds 6 bits a colour, as the PC's did.
std::uint8_t eightbits(unsigned char sixbits) {
    unsigned v = sixbits & 63u;
    // The top two bits are repeated at the bottom so that the range reaches both ends: 63 gives
    // 252 + 3 = 255, 32 gives 128 + 2 = 130, and 0 stays 0.
    return static_cast<std::uint8_t>(v << 2 | v >> 4);
}

// Needs a bitmap of one byte a pixel, which loadpcx makes sure of first. Rows are copied one by
// one through the bitmap's line pointers and packed without gaps in result.
void copypicture(BITMAP* bitmap, const PALETTE palette, picture& result) {
    result.width = bitmap->w;
    result.height = bitmap->h;
    result.pixels.resize(static_cast<std::size_t>(bitmap->w) * bitmap->h);
    for (int y = 0; y < bitmap->h; ++y)
        std::memcpy(result.pixels.data() + static_cast<std::size_t>(y) * bitmap->w, bitmap->line[y], bitmap->w);
    for (int c = 0; c < 256; ++c) {
        result.palette[c * 3] = eightbits(palette[c].r);
        result.palette[c * 3 + 1] = eightbits(palette[c].g);
        result.palette[c * 3 + 2] = eightbits(palette[c].b);
    }
}

}  // namespace

pcxverdict loadpcx(std::string_view dospath, picture& result) {
    std::string bytes;
    pcxcheck check = checkpcxfile(dospath, &bytes);
    if (check.verdict != pcxverdict::readable) return check.verdict;
    startgraphics();
    // 256 colours: a picture of three planes gets a palette made for it.
    set_color_depth(8);
    set_color_conversion(COLORCONV_TOTAL);
    // The source only views bytes, and the library keeps a pointer to the source, so both must
    // stay in place until pack_fclose.
    memoryfile source{bytes};
    PACKFILE* file = pack_fopen_vtable(&memoryvtable, &source);
    if (!file) return pcxverdict::damaged;
    PALETTE palette;
    BITMAP* bitmap = load_pcx_pf(file, palette);
    pack_fclose(file);
    if (!bitmap) return pcxverdict::damaged;
    // The loaded bitmap must agree with the checked header. On a mismatch result is left
    // untouched, but the bitmap is still destroyed below.
    bool usable = bitmap_color_depth(bitmap) == 8 && bitmap->w == check.width && bitmap->h == check.height;
    if (usable) copypicture(bitmap, palette, result);
    destroy_bitmap(bitmap);
    return usable ? pcxverdict::readable : pcxverdict::damaged;
}

}  // namespace platform

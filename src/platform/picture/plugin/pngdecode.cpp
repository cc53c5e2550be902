// PNG decoding with libpng. Its errors come back here by a long jump into
// the function that set it up, over libpng's own frames only; nothing
// with a destructor is made between the jump's set-up and its landing.
#include "platform/picture/plugin/pngdecode.h"

#include <png.h>

#include <cstdio>
#include <vector>

#include "platform/picture/rowscaler.h"

namespace graphicsplugin {

using platform::pngheader;
using platform::pngverdict;

namespace {

// Ancillary chunks (text, colour profiles) larger than this are an error.
constexpr png_alloc_size_t largestchunk = 8u << 20;

[[noreturn]] void pngfailed(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void pngwarned(png_structp, png_const_charp) {}

struct pngreader {
    std::FILE* file = nullptr;
    png_structp png = nullptr;
    png_infop info = nullptr;

    explicit pngreader(std::FILE* f) : file(f) {
        if (!file) return;
        png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, pngfailed, pngwarned);
        if (png) info = png_create_info_struct(png);
    }
    ~pngreader() {
        if (png) png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    }
    pngreader(const pngreader&) = delete;
    pngreader& operator=(const pngreader&) = delete;
    bool usable() const { return file && png && info; }
};

bool readheader(pngreader& r, png_uint_32& width, png_uint_32& height) {
    if (setjmp(png_jmpbuf(r.png))) return false;
    // The size is judged here, not by libpng's own smaller limit.
    png_set_user_limits(r.png, 0x7fffffff, 0x7fffffff);
    png_set_chunk_malloc_max(r.png, largestchunk);
    png_init_io(r.png, r.file);
    png_read_info(r.png, r.info);
    width = png_get_image_width(r.png, r.info);
    height = png_get_image_height(r.png, r.info);
    return true;
}

// Every form becomes 8-bit red, green, blue; the number of interlace
// passes, or 0 on an error.
int settorgb(pngreader& r) {
    if (setjmp(png_jmpbuf(r.png))) return 0;
    png_set_expand(r.png);
    png_set_strip_16(r.png);
    png_set_gray_to_rgb(r.png);
    png_set_strip_alpha(r.png);
    int passes = png_set_interlace_handling(r.png);
    png_read_update_info(r.png, r.info);
    return png_get_rowbytes(r.png, r.info) == static_cast<png_size_t>(png_get_image_width(r.png, r.info)) * 3
               ? passes : 0;
}

// A plain picture row by row through one row; an interlaced one needs
// every row before the first is whole.
bool readrows(pngreader& r, std::vector<std::uint8_t>& rows, std::size_t rowbytes, int height, int passes,
              platform::rowscaler& out) {
    if (setjmp(png_jmpbuf(r.png))) return false;
    if (passes == 1) {
        for (int y = 0; y < height; ++y) {
            png_read_row(r.png, rows.data(), nullptr);
            out.addrow(rows.data());
        }
        return true;
    }
    for (int pass = 0; pass < passes; ++pass)
        for (int y = 0; y < height; ++y) png_read_row(r.png, rows.data() + y * rowbytes, nullptr);
    for (int y = 0; y < height; ++y) out.addrow(rows.data() + y * rowbytes);
    return true;
}

pngheader judged(png_uint_32 width, png_uint_32 height) {
    pngheader header{pngverdict::readable, static_cast<int>(width), static_cast<int>(height)};
    if (!platform::decodablesize(width, height)) header.verdict = pngverdict::toolarge;
    return header;
}

}  // namespace

pngheader checkpng(std::FILE* file) {
    pngreader r(file);
    png_uint_32 width = 0, height = 0;
    if (!r.usable() || !readheader(r, width, height)) return {};
    return judged(width, height);
}

pngverdict loadpng(std::FILE* file, int width, int height, platform::picture& result) {
    pngreader r(file);
    png_uint_32 sourcewidth = 0, sourceheight = 0;
    if (!r.usable() || !readheader(r, sourcewidth, sourceheight)) return pngverdict::damaged;
    pngheader header = judged(sourcewidth, sourceheight);
    if (header.verdict != pngverdict::readable) return header.verdict;
    if (!platform::decodablesize(width, height)) return pngverdict::toolarge;
    int passes = settorgb(r);
    if (passes == 0) return pngverdict::damaged;
    std::size_t rowbytes = static_cast<std::size_t>(header.width) * 3;
    std::vector<std::uint8_t> rows(rowbytes * (passes == 1 ? 1 : static_cast<std::size_t>(header.height)));
    platform::rowscaler out(header.width, header.height, width, height, platform::scaledcolours::withown);
    if (!readrows(r, rows, rowbytes, header.height, passes, out) || !out.complete()) return pngverdict::damaged;
    result = out.take();
    return pngverdict::readable;
}

}  // namespace graphicsplugin

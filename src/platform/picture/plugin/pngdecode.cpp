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

// Every form becomes 8-bit red, green, blue; false on an error. An
// interlaced picture then comes pass by pass, each pass a picture of its
// own, so that no pass needs the rows of another kept.
bool settorgb(pngreader& r) {
    if (setjmp(png_jmpbuf(r.png))) return false;
    png_set_expand(r.png);
    png_set_strip_16(r.png);
    png_set_gray_to_rgb(r.png);
    png_set_strip_alpha(r.png);
    png_read_update_info(r.png, r.info);
    return png_get_rowbytes(r.png, r.info) == static_cast<png_size_t>(png_get_image_width(r.png, r.info)) * 3;
}

bool readrows(pngreader& r, std::vector<std::uint8_t>& row, int height, platform::rowscaler& out) {
    if (setjmp(png_jmpbuf(r.png))) return false;
    for (int y = 0; y < height; ++y) {
        png_read_row(r.png, row.data(), nullptr);
        out.addrow(row.data());
    }
    return true;
}

// The seven passes of an interlaced picture; libpng skips the empty ones.
bool readpasses(pngreader& r, std::vector<std::uint8_t>& row, int width, int height, platform::passscaler& out) {
    if (setjmp(png_jmpbuf(r.png))) return false;
    for (int pass = 0; pass < 7; ++pass) {
        int columns = static_cast<int>(PNG_PASS_COLS(static_cast<png_uint_32>(width), pass));
        int rows = static_cast<int>(PNG_PASS_ROWS(static_cast<png_uint_32>(height), pass));
        if (columns == 0 || rows == 0) continue;
        for (int y = 0; y < rows; ++y) {
            png_read_row(r.png, row.data(), nullptr);
            out.addpixels(static_cast<int>(PNG_ROW_FROM_PASS_ROW(static_cast<png_uint_32>(y), pass)),
                          PNG_PASS_START_COL(pass), 1 << PNG_PASS_COL_SHIFT(pass), columns, row.data());
        }
    }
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
    bool interlaced = png_get_interlace_type(r.png, r.info) == PNG_INTERLACE_ADAM7;
    if (!settorgb(r)) return pngverdict::damaged;
    std::vector<std::uint8_t> row(static_cast<std::size_t>(header.width) * 3);
    if (interlaced) {
        platform::passscaler out(header.width, header.height, width, height);
        if (!readpasses(r, row, header.width, header.height, out) || !out.complete()) return pngverdict::damaged;
        result = out.take();
    } else {
        platform::rowscaler out(header.width, header.height, width, height, platform::scaledcolours::withown);
        if (!readrows(r, row, header.height, out) || !out.complete()) return pngverdict::damaged;
        result = out.take();
    }
    return pngverdict::readable;
}

}  // namespace graphicsplugin

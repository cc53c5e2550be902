#include "platform/picture/terminalimage.h"

#include <chafa.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/terminal/colours.h"

extern char** environ;

namespace platform {

namespace {

ChafaPixelMode pixelmode(pictureform form) {
    switch (form) {
    case pictureform::sixel: return CHAFA_PIXEL_MODE_SIXELS;
    case pictureform::kitty: return CHAFA_PIXEL_MODE_KITTY;
    case pictureform::iterm: return CHAFA_PIXEL_MODE_ITERM2;
    case pictureform::symbols: break;
    }
    return CHAFA_PIXEL_MODE_SYMBOLS;
}

// The colours of symbols: the PC's 16 foregrounds on 8 backgrounds unless
// the terminal takes more.
ChafaCanvasMode canvasmode(int colours) {
    if (colours == truecolours) return CHAFA_CANVAS_MODE_TRUECOLOR;
    if (colours == 256) return CHAFA_CANVAS_MODE_INDEXED_240;
    if (colours <= 8) return CHAFA_CANVAS_MODE_INDEXED_8;
    return CHAFA_CANVAS_MODE_INDEXED_16_8;
}

// Outside UTF-8 only coloured spaces go out; the Linux console's font
// holds the blocks and halves of code page 437, other terminals all.
ChafaSymbolTags symboltags(const terminalgraphics& g) {
    if (!g.utf8) return CHAFA_SYMBOL_TAG_SPACE;
    if (g.colours <= 8) return static_cast<ChafaSymbolTags>(CHAFA_SYMBOL_TAG_SPACE | CHAFA_SYMBOL_TAG_SOLID |
                                                            CHAFA_SYMBOL_TAG_HALF);
    return static_cast<ChafaSymbolTags>(CHAFA_SYMBOL_TAG_BLOCK | CHAFA_SYMBOL_TAG_SPACE | CHAFA_SYMBOL_TAG_SOLID |
                                        CHAFA_SYMBOL_TAG_HALF | CHAFA_SYMBOL_TAG_QUAD);
}

int cellwidth(const terminalgraphics& g) { return g.cellwidth > 0 ? g.cellwidth : assumedcellwidth; }
int cellheight(const terminalgraphics& g) { return g.cellheight > 0 ? g.cellheight : assumedcellheight; }

// The picture as packed red, green, blue: its own colours, or its palette's.
std::vector<std::uint8_t> rgbof(const picture& image) {
    std::size_t count = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height);
    std::vector<std::uint8_t> out(count * 3);
    for (std::size_t i = 0; i < count && i < image.pixels.size(); ++i)
        std::copy_n(&image.palette[image.pixels[i] * 3u], 3, &out[i * 3]);
    return out;
}

// "ESC [ row ; column H", counted from 1.
std::string cursorat(int column, int row) {
    return "\x1b[" + std::to_string(row + 1) + ";" + std::to_string(column + 1) + "H";
}

// The terminal's sequences as the environment names them, with the
// database's general ones for whatever it lacks.
ChafaTermInfo* terminalinfo() {
    ChafaTermDb* db = chafa_term_db_get_default();
    ChafaTermInfo* info = chafa_term_db_detect(db, environ);
    ChafaTermInfo* fallback = chafa_term_db_get_fallback_info(db);
    chafa_term_info_supplement(info, fallback);
    chafa_term_info_unref(fallback);
    return info;
}

bool environmentnamesiterm() {
    ChafaTermInfo* info = chafa_term_db_detect(chafa_term_db_get_default(), environ);
    bool iterm = chafa_term_info_have_seq(info, CHAFA_TERM_SEQ_BEGIN_ITERM2_IMAGE) &&
                 !chafa_term_info_have_seq(info, CHAFA_TERM_SEQ_BEGIN_SIXELS) &&
                 !chafa_term_info_have_seq(info, CHAFA_TERM_SEQ_BEGIN_KITTY_IMMEDIATE_IMAGE_V1);
    chafa_term_info_unref(info);
    return iterm;
}

// Symbols come as rows divided by newlines: each row is placed itself, as
// the terminal's output may turn a newline into anything.
std::string placedrows(std::string_view printed, imagebox box) {
    std::string out;
    int row = 0;
    std::size_t at = 0;
    while (at <= printed.size() && row < box.rows) {
        std::size_t end = printed.find('\n', at);
        if (end == std::string_view::npos) end = printed.size();
        out += cursorat(box.left, box.top + row) + std::string(printed.substr(at, end - at)) + "\x1b[0m";
        at = end + 1;
        ++row;
    }
    return out;
}

}  // namespace

pictureform pictureformfor(const terminalgraphics& g) {
    if (g.multiplexer) return pictureform::symbols;
    if (g.kitty) return pictureform::kitty;
    if (g.sixel) return pictureform::sixel;
    if (g.utf8 && environmentnamesiterm()) return pictureform::iterm;
    return pictureform::symbols;
}

imagebox placeimage(int width, int height, const terminalgraphics& g, pictureform form) {
    int columns = std::max(1, g.columns);
    int rows = std::max(1, form == pictureform::symbols ? g.rows : g.rows - 1);
    if (width <= 0 || height <= 0) return {0, 0, 0, 0};
    gint w = columns, h = rows;
    float fontratio = static_cast<float>(cellwidth(g)) / static_cast<float>(cellheight(g));
    chafa_calc_canvas_geometry(width, height, &w, &h, fontratio, TRUE, FALSE);
    w = std::clamp<gint>(w, 1, columns);
    h = std::clamp<gint>(h, 1, rows);
    return {(columns - w) / 2, (rows - h) / 2, w, h};
}

std::string terminalimage(const picture& image, const terminalgraphics& g, pictureform form, imagebox box) {
    std::size_t count = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(std::max(image.height, 0));
    if (image.width <= 0 || image.height <= 0 || box.columns <= 0 || box.rows <= 0) return {};
    std::vector<std::uint8_t> ownrgb;
    const std::uint8_t* pixels = image.rgb.data();
    if (image.rgb.size() != count * 3) {
        ownrgb = rgbof(image);
        pixels = ownrgb.data();
    }
    chafa_set_n_threads(1);  // the program has one thread
    ChafaSymbolMap* symbols = chafa_symbol_map_new();
    chafa_symbol_map_add_by_tags(symbols, symboltags(g));
    ChafaCanvasConfig* config = chafa_canvas_config_new();
    chafa_canvas_config_set_geometry(config, box.columns, box.rows);
    chafa_canvas_config_set_cell_geometry(config, cellwidth(g), cellheight(g));
    chafa_canvas_config_set_pixel_mode(config, pixelmode(form));
    chafa_canvas_config_set_canvas_mode(config, form == pictureform::symbols ? canvasmode(g.colours)
                                                                              : CHAFA_CANVAS_MODE_TRUECOLOR);
    chafa_canvas_config_set_symbol_map(config, symbols);
    ChafaCanvas* canvas = chafa_canvas_new(config);
    chafa_canvas_draw_all_pixels(canvas, CHAFA_PIXEL_RGB8, pixels, image.width, image.height, image.width * 3);
    ChafaTermInfo* info = terminalinfo();
    GString* printed = chafa_canvas_print(canvas, info);
    std::string_view text(printed->str, printed->len);
    std::string out = form == pictureform::symbols ? placedrows(text, box)
                                                   : cursorat(box.left, box.top) + std::string(text);
    g_string_free(printed, TRUE);
    chafa_term_info_unref(info);
    chafa_canvas_unref(canvas);
    chafa_canvas_config_unref(config);
    chafa_symbol_map_unref(symbols);
    return out;
}

}  // namespace platform

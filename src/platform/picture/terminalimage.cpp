#include "platform/picture/terminalimage.h"

#include <chafa.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/picture/srgb.h"
#include "platform/terminal/colours.h"
#include "platform/terminal/cp437.h"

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

// The symbols code page 437 holds: the space, the full block and the halves.
constexpr ChafaSymbolTags cp437symbols =
    static_cast<ChafaSymbolTags>(CHAFA_SYMBOL_TAG_SPACE | CHAFA_SYMBOL_TAG_SOLID | CHAFA_SYMBOL_TAG_HALF);

// Outside UTF-8 only coloured spaces go out; the Linux console's font
// holds the blocks and halves of code page 437, other terminals all.
ChafaSymbolTags symboltags(const terminalgraphics& g) {
    if (!g.utf8) return CHAFA_SYMBOL_TAG_SPACE;
    if (g.colours <= 8) return cp437symbols;
    return static_cast<ChafaSymbolTags>(CHAFA_SYMBOL_TAG_BLOCK | CHAFA_SYMBOL_TAG_SPACE | CHAFA_SYMBOL_TAG_SOLID |
                                        CHAFA_SYMBOL_TAG_HALF | CHAFA_SYMBOL_TAG_QUAD);
}

int cellwidth(const terminalgraphics& g) { return g.cellwidth > 0 ? g.cellwidth : assumedcellwidth; }
int cellheight(const terminalgraphics& g) { return g.cellheight > 0 ? g.cellheight : assumedcellheight; }

// libchafa looks at 8x8 pixels of a symbol's cell at most.
constexpr int pixelspercell = 8;

// The colour of a pixel: its own, or its palette's.
const std::uint8_t* colourat(const picture& image, bool own, std::size_t index) {
    return own ? &image.rgb[index * 3] : &image.palette[image.pixels[index] * 3u];
}

// The picture made no larger than width x height, as packed red, green,
// blue: each pixel the average of those it covers, taken as light (linear),
// so that a thin bright line stays as bright as the eye sees it.
std::vector<std::uint8_t> shrunk(const picture& image, int width, int height) {
    const auto& linear = srgblinear();
    std::size_t count = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height);
    bool own = image.rgb.size() == count * 3;
    if (!own && image.pixels.size() < count) return {};
    std::vector<int> column(static_cast<std::size_t>(image.width));
    for (int x = 0; x < image.width; ++x)
        column[static_cast<std::size_t>(x)] = static_cast<int>(static_cast<long long>(x) * width / image.width);
    std::vector<std::uint8_t> out(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
    std::vector<float> sum(static_cast<std::size_t>(width) * 3);
    std::vector<int> taken(static_cast<std::size_t>(width));
    int y = 0;
    for (int row = 0; row < height; ++row) {
        std::fill(sum.begin(), sum.end(), 0.0f);
        std::fill(taken.begin(), taken.end(), 0);
        int end = std::max(y + 1, static_cast<int>(static_cast<long long>(row + 1) * image.height / height));
        for (; y < end && y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) {
                const std::uint8_t* c = colourat(image, own, static_cast<std::size_t>(y) * image.width + x);
                std::size_t to = static_cast<std::size_t>(column[static_cast<std::size_t>(x)]);
                for (int k = 0; k < 3; ++k) sum[to * 3 + k] += linear[c[k]];
                ++taken[to];
            }
        for (std::size_t x = 0; x < static_cast<std::size_t>(width); ++x)
            for (int k = 0; k < 3; ++k)
                out[(static_cast<std::size_t>(row) * width + x) * 3 + k] = static_cast<std::uint8_t>(
                    srgbstored(taken[x] ? sum[x * 3 + k] / static_cast<float>(taken[x]) : 0.0f));
    }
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

// The canvas of the picture drawn in the box: the caller unrefs it.
ChafaCanvas* drawncanvas(const picture& image, const terminalgraphics& g, pictureform form, imagebox box,
                         ChafaCanvasMode mode, ChafaSymbolTags tags) {
    bool insymbols = form == pictureform::symbols;
    int width = std::min(image.width, box.columns * (insymbols ? pixelspercell : cellwidth(g)));
    int height = std::min(image.height, box.rows * (insymbols ? pixelspercell : cellheight(g)));
    std::vector<std::uint8_t> pixels = shrunk(image, width, height);
    if (pixels.empty()) pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3, 0);
    chafa_set_n_threads(1);  // the program has one thread
    ChafaSymbolMap* symbols = chafa_symbol_map_new();
    chafa_symbol_map_add_by_tags(symbols, tags);
    ChafaCanvasConfig* config = chafa_canvas_config_new();
    chafa_canvas_config_set_geometry(config, box.columns, box.rows);
    chafa_canvas_config_set_cell_geometry(config, cellwidth(g), cellheight(g));
    chafa_canvas_config_set_pixel_mode(config, pixelmode(form));
    chafa_canvas_config_set_canvas_mode(config, mode);
    chafa_canvas_config_set_symbol_map(config, symbols);
    ChafaCanvas* canvas = chafa_canvas_new(config);
    chafa_canvas_draw_all_pixels(canvas, CHAFA_PIXEL_RGB8, pixels.data(), width, height, width * 3);
    chafa_canvas_config_unref(config);
    chafa_symbol_map_unref(symbols);
    return canvas;
}

bool drawable(const picture& image, imagebox box) {
    return image.width > 0 && image.height > 0 && box.columns > 0 && box.rows > 0;
}

// Distance as the eye weighs it ("redmean").
int distance(std::uint32_t packed, const rgb& b) {
    int r = static_cast<int>(packed >> 16 & 0xFF), g = static_cast<int>(packed >> 8 & 0xFF),
        bl = static_cast<int>(packed & 0xFF);
    int meanred = (r + b.red) / 2;
    int dr = r - b.red, dg = g - b.green, db = bl - b.blue;
    return ((512 + meanred) * dr * dr >> 8) + 4 * dg * dg + ((767 - meanred) * db * db >> 8);
}

// The nearest of the first `count` PC colours.
int nearestpc(std::uint32_t packed, int count) {
    int best = 0;
    for (int c = 1; c < count; ++c)
        if (distance(packed, vgacolour(c)) < distance(packed, vgacolour(best))) best = c;
    return best;
}

// The nearest of the 16, but light is never drawn black: a thin bright line
// that the shrinking spread over a cell stays in sight, in dark grey.
int visiblepc(std::uint32_t packed) {
    int nearest = nearestpc(packed, 16);
    unsigned brightest = std::max({packed >> 16 & 0xFF, packed >> 8 & 0xFF, packed & 0xFF});
    return nearest == 0 && brightest >= 32 ? 8 : nearest;
}

// A symbol and its inverse: the same cell with the colours swapped.
unsigned char inverse(unsigned char half) {
    switch (half) {
    case 0xDF: return 0xDC;
    case 0xDC: return 0xDF;
    case 0xDD: return 0xDE;
    case 0xDE: return 0xDD;
    }
    return half;
}

imagecell pccell(gunichar symbol, std::uint32_t fgrgb, std::uint32_t bgrgb) {
    int code = unicodetocp437(static_cast<char32_t>(symbol));
    unsigned char ch = code == 0xDB || code == 0xDF || code == 0xDC || code == 0xDD || code == 0xDE
                           ? static_cast<unsigned char>(code)
                           : ' ';
    if (ch == ' ') fgrgb = bgrgb;
    if (ch == 0xDB) bgrgb = fgrgb;
    int fg = visiblepc(fgrgb), bg = visiblepc(bgrgb);
    if (fg == bg) return fg == 0 ? imagecell{' ', 0} : imagecell{0xDB, static_cast<unsigned char>(fg)};
    if (bg >= 8 && fg < 8) {  // a background has only the 8 dark colours: the bright one goes in front
        std::swap(fg, bg);
        std::swap(fgrgb, bgrgb);
        ch = inverse(ch);
    }
    if (bg >= 8) bg = nearestpc(bgrgb, 8);
    return {ch, static_cast<unsigned char>(bg << 4 | fg)};
}

}  // namespace

std::vector<imagecell> pictureincells(const picture& image, imagebox box) {
    if (!drawable(image, box)) return {};
    terminalgraphics g;
    ChafaCanvas* canvas = drawncanvas(image, g, pictureform::symbols, box, CHAFA_CANVAS_MODE_TRUECOLOR, cp437symbols);
    std::vector<imagecell> cells;
    cells.reserve(static_cast<std::size_t>(box.columns) * static_cast<std::size_t>(box.rows));
    for (int y = 0; y < box.rows; ++y)
        for (int x = 0; x < box.columns; ++x) {
            gint fg = 0, bg = 0;
            chafa_canvas_get_colors_at(canvas, x, y, &fg, &bg);
            cells.push_back(pccell(chafa_canvas_get_char_at(canvas, x, y), static_cast<std::uint32_t>(fg) & 0xFFFFFF,
                                   static_cast<std::uint32_t>(bg) & 0xFFFFFF));
        }
    chafa_canvas_unref(canvas);
    return cells;
}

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

std::string captionline(const terminalgraphics& g, const std::string& text) {
    if (text.empty() || g.columns < 2 || g.rows < 1) return {};
    std::string shown = (" " + text + " ").substr(0, static_cast<std::size_t>(g.columns - 1));
    int column = (g.columns - static_cast<int>(shown.size())) / 2;
    return cursorat(column, g.rows - 1) + "\x1b[0;30;47m" + shown + "\x1b[0m";
}

std::string terminalimage(const picture& image, const terminalgraphics& g, pictureform form, imagebox box) {
    if (!drawable(image, box)) return {};
    bool symbols = form == pictureform::symbols;
    ChafaCanvas* canvas = drawncanvas(image, g, form, box, symbols ? canvasmode(g.colours) : CHAFA_CANVAS_MODE_TRUECOLOR,
                                      symboltags(g));
    ChafaTermInfo* info = terminalinfo();
    GString* printed = chafa_canvas_print(canvas, info);
    std::string_view text(printed->str, printed->len);
    std::string out = symbols ? placedrows(text, box) : cursorat(box.left, box.top) + std::string(text);
    g_string_free(printed, TRUE);
    chafa_term_info_unref(info);
    chafa_canvas_unref(canvas);
    return out;
}

}  // namespace platform

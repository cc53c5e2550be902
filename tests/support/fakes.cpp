#include "support/fakes.h"

#include <cstdlib>

#include "platform/system/clock.h"
#include "platform/terminal/colours.h"

namespace platform {

scriptkey::scriptkey(int c) {
    if (c <= 0 || c > 255) throw std::invalid_argument("a scripted character is 1 to 255: " + std::to_string(c));
    pressed = keypress::character(static_cast<unsigned char>(c));
}

void PrintTo(const keypress& k, std::ostream* out) {
    const extendedkey* named = k.extended ? findextended(k.code) : nullptr;
    if (named)
        *out << named->name;
    else if (k.extended)
        *out << "extended " << int{k.code};
    else if (k.code > ' ' && k.code < 127)
        *out << '\'' << static_cast<char>(k.code) << '\'';
    else
        *out << "character " << int{k.code};
}

namespace {

void throwexit(int status) { throw processexit(status); }

// A cleared screen: blanks in light grey on black.
void blank(std::array<unsigned char, screenbytes>& cells) {
    for (std::size_t i = 0; i < cells.size(); i += 2) {
        cells[i] = ' ';
        cells[i + 1] = 0x07;
    }
}

}  // namespace

faketerminal::faketerminal() {
    blank(shown);
    useterminal(this);
    setinstantdelays(true);
    setexithook(throwexit);
}

faketerminal::~faketerminal() {
    useterminal(nullptr);
    setexithook(nullptr);
}

namespace {

// The code page 437 character of a symbol in UTF-8, '?' for the others.
unsigned char symbolin437(std::string_view utf8) {
    static const struct {
        const char* symbol;
        unsigned char cp437;
    } symbols[] = {{" ", ' '}, {"\xe2\x96\x88", 0xDB}, {"\xe2\x96\x80", 0xDF}, {"\xe2\x96\x84", 0xDC},
                   {"\xe2\x96\x8c", 0xDD}, {"\xe2\x96\x90", 0xDE}};
    for (const auto& s : symbols)
        if (utf8 == s.symbol) return s.cp437;
    return '?';
}

// An SGR's parameters applied to a PC attribute (ANSI colours have red
// and blue swapped against the PC's).
void applysgr(std::string_view params, int& fg, int& bg, bool& bold) {
    std::size_t at = 0;
    do {
        std::size_t end = params.find(';', at);
        if (end == std::string_view::npos) end = params.size();
        int n = std::atoi(std::string(params.substr(at, end - at)).c_str());
        if (n == 0) fg = 7, bg = 0, bold = false;
        else if (n == 1) bold = true;
        else if (n >= 30 && n <= 37) fg = ansicolour(n - 30);
        else if (n >= 90 && n <= 97) fg = ansicolour(n - 90) | 8;
        else if (n >= 40 && n <= 47) bg = ansicolour(n - 40);
        at = end + 1;
    } while (at < params.size());
}

}  // namespace

void faketerminal::drawimage(std::string_view bytes) {
    images.emplace_back(bytes);
    underimage = shown;
    int col = 0, row = 0, fg = 7, bg = 0;
    bool bold = false;
    for (std::size_t i = 0; i < bytes.size();) {
        if (bytes[i] == '\x1b' && i + 1 < bytes.size() && bytes[i + 1] == '[') {
            std::size_t end = i + 2;
            while (end < bytes.size() && ((bytes[end] >= '0' && bytes[end] <= '9') || bytes[end] == ';')) ++end;
            if (end >= bytes.size()) break;
            std::string_view params = bytes.substr(i + 2, end - i - 2);
            if (bytes[end] == 'H') {
                row = std::atoi(std::string(params).c_str()) - 1;
                std::size_t semi = params.find(';');
                col = semi == std::string_view::npos ? 0 : std::atoi(std::string(params.substr(semi + 1)).c_str()) - 1;
            } else if (bytes[end] == 'm') {
                applysgr(params, fg, bg, bold);
            }
            i = end + 1;
            continue;
        }
        if (bytes[i] == '\x1b') return;  // pixels, not symbols
        std::size_t length = 1;
        unsigned char lead = static_cast<unsigned char>(bytes[i]);
        if (lead >= 0xF0) length = 4;
        else if (lead >= 0xE0) length = 3;
        else if (lead >= 0xC0) length = 2;
        if (row >= 0 && row < screenrows && col >= 0 && col < screencols) {
            int cell = (row * screencols + col) * 2;
            shown[cell] = symbolin437(bytes.substr(i, length));
            shown[cell + 1] = static_cast<unsigned char>((bg & 7) << 4 | (fg | (bold ? 8 : 0)));
        }
        ++col;
        i += length;
    }
}

void faketerminal::removeimage() {
    ++imagesremoved;
    shown = underimage;
}

void faketerminal::show(const unsigned char* cells) {
    for (int i = 0; i < screenbytes; ++i) shown[i] = cells[i];
    ++shows;
}

void faketerminal::enterfullscreen() {
    fullscreen = true;
    blank(shown);
}

void faketerminal::leavefullscreen() { fullscreen = false; }
void faketerminal::setcursor(bool visible) { cursorvisible = visible; }

bool faketerminal::keywaiting() { return !arrived.empty(); }

keypress faketerminal::readkey() {
    if (arrived.empty()) waitforinput(0);
    keypress k = arrived.front();
    arrived.pop_front();
    return k;
}

void faketerminal::waitforinput(int) {
    if (!arrived.empty()) return;
    if (pending.empty() && !(onempty && onempty(*this) && !pending.empty())) throw outofkeys();
    arrived.push_back(pending.front());
    pending.pop_front();
}

void faketerminal::print(std::string_view text) { (suspended ? runconsole : printed).append(text); }
void faketerminal::suspend() { ++suspends; fullscreen = false; suspended = true; }
void faketerminal::resume() { fullscreen = true; suspended = false; }
void faketerminal::clearconsole() { runconsole.clear(); }
void faketerminal::restore() { fullscreen = false; }

void faketerminal::type(std::string_view text) {
    for (unsigned char c : text) pending.push_back(scriptkey(c).pressed);
}

void faketerminal::press(scan code) { pending.push_back(code); }

void faketerminal::keys(std::initializer_list<scriptkey> script) {
    for (const scriptkey& k : script) pending.push_back(k.pressed);
}

void faketerminal::keys(const keyscript& script) {
    for (const scriptkey& k : script) pending.push_back(k.pressed);
}

void faketerminal::typeahead(std::string_view text) {
    for (unsigned char c : text) arrived.push_back(scriptkey(c).pressed);
}

unsigned char faketerminal::ch(int col, int row) const { return shown[(row * screencols + col) * 2]; }
unsigned char faketerminal::attr(int col, int row) const { return shown[(row * screencols + col) * 2 + 1]; }

std::string faketerminal::text(int col, int row, int count) const {
    std::string out;
    for (int i = 0; i < count && col + i < screencols; ++i) out.push_back(static_cast<char>(ch(col + i, row)));
    return out;
}

}  // namespace platform

#include "support/fakes.h"

#include "platform/system/clock.h"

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
    if (arrived.empty()) waitforinput(waitforever);
    keypress k = arrived.front();
    arrived.pop_front();
    return k;
}

void faketerminal::waitforinput(int milliseconds) {
    if (!arrived.empty()) return;
    if (pending.empty() && !(onempty && onempty(*this) && !pending.empty())) {
        // A wait with a time limit (a key polled for while a program
        // works) ends without a key; only a wait for ever runs out.
        if (milliseconds != waitforever) return;
        throw outofkeys();
    }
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

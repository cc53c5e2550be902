#include <cstring>
#include <string>

#include "edit/dialogbox.h"
#include "edit/edit.h"
#include "platform/terminal/keyboard.h"
#include "screen/screen.h"

namespace {

// The field being edited. Cells past column 79 are not drawn, so a text
// longer than its row never spills onto the next one. A field given a
// width shows that many cells: a longer text is shown by its end, with the
// cursor in the last cell.
struct field {
    int column;
    std::uint8_t row;
    std::uint8_t attribute;
    std::size_t maxlength;
    std::size_t width;  // 0: the text runs on to column 79
    std::string text;
    bool digitsonly = false;

    void draw(std::size_t position, unsigned char character, std::uint8_t colour) const {
        int x = column + static_cast<int>(position);
        if (x <= 79) putcell(static_cast<u8>(x), row, character, colour);
    }
    // The first character shown.
    std::size_t shownfrom() const { return width > 0 && text.size() >= width ? text.size() + 1 - width : 0; }
    void drawcursor() const { draw(text.size() - shownfrom(), ' ', schemeattr(0)); }

    void blank() const {
        std::size_t cells = width > 0 ? width : maxlength + 1;
        for (std::size_t i = 0; i < cells; ++i) draw(i, ' ', attribute);
    }
    void drawtext() const {
        if (width == 0) {
            drawfieldtext(static_cast<u8>(column), row, text.c_str(), attribute);
            return;
        }
        std::size_t from = shownfrom();
        for (std::size_t i = 0; i < width; ++i)
            draw(i, from + i < text.size() ? static_cast<unsigned char>(text[from + i]) : ' ', attribute);
    }

    void backspace() {
        if (text.empty()) return;
        draw(text.size() - shownfrom(), ' ', attribute);
        text.pop_back();
        if (width > 0) drawtext();
    }
    void append(unsigned char character) {
        if (text.size() >= maxlength) return;
        draw(text.size() - shownfrom(), character, attribute);
        text.push_back(static_cast<char>(character));
        if (width > 0) drawtext();
    }

    // The ending code of the key, or 0 when editing goes on.
    std::uint8_t handle(platform::keypress key) {
        if (key == platform::scan::up) return fieldend::up;
        if (key == platform::scan::down) return fieldend::down;
        if (key.extended) return 0;
        if (key.code == platform::key::enter) return fieldend::down;
        if (key.code == platform::key::escape) return fieldend::escape;
        if (key.code == platform::key::backspace)
            backspace();
        else if (digitsonly ? key.code >= '0' && key.code <= '9' : key.code >= 32)
            append(key.code);
        return 0;
    }
};

// Edits until an ending key and writes the text back.
std::uint8_t runfield(field& f, char* text) {
    f.blank();
    f.drawtext();
    std::uint8_t ending = 0;
    while (ending == 0) {
        f.drawcursor();
        ending = f.handle(platform::getkey());
    }
    f.draw(f.text.size() - f.shownfrom(), ' ', f.attribute);
    // The text never grows past the longer of its length on entry and the
    // maximum, both of which the caller's array holds.
    std::memcpy(text, f.text.c_str(), f.text.size() + 1);
    return ending;
}

field makefield(std::uint8_t column, std::uint8_t row, std::uint8_t attribute, const char* text,
                int maxlength, int width) {
    return {column, row, attribute, maxlength > 0 ? static_cast<std::size_t>(maxlength) : 0,
            width > 0 ? static_cast<std::size_t>(width) : 0, text, false};
}

}  // namespace

std::uint8_t editfield(std::uint8_t column, std::uint8_t row, std::uint8_t attribute, char* text,
                       int maxlength) {
    return editfield(column, row, attribute, text, maxlength, 0);
}

std::uint8_t editfield(std::uint8_t column, std::uint8_t row, std::uint8_t attribute, char* text,
                       int maxlength, int width) {
    field f = makefield(column, row, attribute, text, maxlength, width);
    return runfield(f, text);
}

std::uint8_t editdigits(std::uint8_t column, std::uint8_t row, std::uint8_t attribute, char* text,
                        int maxlength) {
    field f = makefield(column, row, attribute, text, maxlength, 0);
    f.digitsonly = true;
    return runfield(f, text);
}

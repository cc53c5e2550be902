#include "autoadd/boxes.h"

#include <string>

namespace autoaddbox {

namespace {

void framerow(u8 row, unsigned char left, unsigned char fill, unsigned char right, u8 attribute) {
    std::string cells(width, static_cast<char>(fill));
    cells.front() = static_cast<char>(left);
    cells.back() = static_cast<char>(right);
    puttext(column, row, cells, attribute);
}

}  // namespace

void top(u8 row, u8 attribute) { framerow(row, 0xDA, 0xC4, 0xBF, attribute); }
void separator(u8 row, u8 attribute) { framerow(row, 0xC3, 0xC4, 0xB4, attribute); }
void bottom(u8 row, u8 attribute) { framerow(row, 0xC0, 0xC4, 0xD9, attribute); }

void fromcell(u8 row, int cell, std::string_view words, u8 attribute) {
    std::string cells(width, ' ');
    cells.front() = static_cast<char>(0xB3);
    cells.back() = static_cast<char>(0xB3);
    for (std::size_t i = 0; i < words.size() && cell + 1 + static_cast<int>(i) < width - 1; ++i)
        cells[cell + 1 + i] = words[i];
    puttext(column, row, cells, attribute);
}

void centred(u8 row, std::string_view words, u8 attribute) {
    int length = static_cast<int>(words.size());
    int before = length < inner ? (inner - length) / 2 : 0;
    fromcell(row, before, words, attribute);
}

}  // namespace autoaddbox

namespace {

// The frame and title rows 6 to 9 and the bottom row 16 that the question
// and the confirmation share.
void drawboxframe(u8 attribute) {
    autoaddbox::top(6, attribute);
    autoaddbox::centred(7, "Auto-Add!", attribute);
    autoaddbox::separator(8, attribute);
    for (u8 row = 9; row <= 15; ++row) autoaddbox::blank(row, attribute);
    autoaddbox::bottom(16, attribute);
}

}  // namespace

void drawquestionbox() {
    u8 attribute = schemeattr(5);
    drawboxframe(attribute);
    autoaddbox::centred(10, "This function will automatically add games", attribute);
    autoaddbox::centred(11, "to KIRALO.INI based on the output of", attribute);
    autoaddbox::centred(12, "MAME.EXE's -listfull command!", attribute);
    autoaddbox::centred(14, "Sure you want to do it?  (Y/N)", attribute);
}

void drawpleasewait() { autoaddbox::centred(14, "PLEASE WAIT!", schemeattr(5)); }

void drawconfirmbox(std::string_view description, std::string_view name) {
    u8 attribute = schemeattr(5);
    drawboxframe(attribute);
    autoaddbox::centred(10, "The following game has been found which is", attribute);
    autoaddbox::centred(11, "not in your current KIRALO.INI file :", attribute);
    std::string found(description);
    found += " (";
    found += name;
    found += ")";
    centretext(12, found, attribute);
    autoaddbox::centred(14, "Do you want to add it? (Y/N)", attribute);
    autoaddbox::centred(15, "(ESCAPE to quit AUTO-ADD mode immediately)", attribute);
}

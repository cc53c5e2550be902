// Boxes drawn with code page 437 frames: a box is its rows, each a frame
// row or a text row between the side bars.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string_view>

// One row of a box: a frame row, or a text row between the side bars.
struct boxline {
    enum class kind : std::uint8_t { top, separator, bottom, text };
    kind form = kind::text;
    std::string_view words;
    int indent = -1;  // blanks before the words in the inner cells; -1 centres them
    int shift = 0;    // extra blanks before centred words
};

inline boxline topframe() { return {boxline::kind::top, {}, 0, 0}; }
inline boxline boxseparator() { return {boxline::kind::separator, {}, 0, 0}; }
inline boxline bottomframe() { return {boxline::kind::bottom, {}, 0, 0}; }
inline boxline blankline() { return {boxline::kind::text, {}, 0, 0}; }
inline boxline centred(std::string_view words, int shift = 0) {
    return {boxline::kind::text, words, -1, shift};
}
inline boxline leftaligned(std::string_view words, int indent = 0) {
    return {boxline::kind::text, words, indent, 0};
}

// Draws one row of a box width cells wide (frames included) from column.
void drawboxline(std::uint8_t column, std::uint8_t row, int width, const boxline& line,
                 std::uint8_t attribute);
// Draws the lines on consecutive rows from row.
void drawbox(std::uint8_t column, std::uint8_t row, int width, std::uint8_t attribute,
             std::initializer_list<boxline> lines);

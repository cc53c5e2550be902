#include "launch/checkbox.h"

#include <algorithm>
#include <string>

#include "screen/screen.h"

namespace {

constexpr int boxleft = 12, boxtop = 8, boxwidth = 56;
constexpr int inner = boxwidth - 2;
constexpr int barwidth = inner - 4;

std::string framed(unsigned char left, const std::string& middle, unsigned char right) {
    std::string text(1, static_cast<char>(left));
    text += middle.substr(0, inner);
    text.resize(inner + 1, ' ');
    return text + static_cast<char>(right);
}

std::string placetext(const checkprogress& p) {
    if (p.total > 0) return std::to_string(p.place) + " of " + std::to_string(p.total);
    return "about " + std::to_string(static_cast<int>(p.fraction * 100)) + "%";
}

std::string bar(double fraction) {
    int filled = static_cast<int>(std::clamp(fraction, 0.0, 1.0) * barwidth + 0.5);
    return std::string(filled, '\xDB') + std::string(barwidth - filled, '\xB0');
}

}  // namespace

void drawcheckbox(const checkprogress& p) {
    const u8 attribute = schemeattr(1);
    std::string title = " Checking the ROM sets ";
    std::string top(inner, '\xC4');
    top.replace((inner - title.size()) / 2, title.size(), title);
    std::string where = placetext(p);
    std::string set = p.set.substr(0, inner - 4 - where.size());
    std::string first = "  " + set + std::string(inner - 4 - set.size() - where.size(), ' ') + where;
    std::string counts = "  Good " + std::to_string(p.good) + "   Best available " + std::to_string(p.bestavailable) +
                         "   Bad " + std::to_string(p.bad);
    const std::string rows[] = {
        framed(0xDA, top, 0xBF),
        framed(0xB3, first, 0xB3),
        framed(0xB3, "  " + bar(p.fraction), 0xB3),
        framed(0xB3, counts, 0xB3),
        framed(0xB3, "  ESC - Stop, keeping what was checked", 0xB3),
        framed(0xC0, std::string(inner, '\xC4'), 0xD9),
    };
    int row = boxtop;
    for (const std::string& text : rows) puttext(boxleft, static_cast<u8>(row++), text, attribute);
}

/*
 * Builds the texts of a progress box and hands its nine rows to drawbox in one call. The bar comes
 * from barcells at the box's inner width; the two text lines are first cut to the room inside the
 * margins.
 */
#include "screen/progress.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "screen/box.h"

namespace {

constexpr char filled = '\xDB';  // full block
constexpr char empty = '\xB0';   // light shade
constexpr int margin = 2;        // blanks between the side bars and the bar
constexpr int percentcells = 5;  // " 100%"

// The bar and its percent, as the inner cells of its row.
std::string barcells(int inner, double fraction) {
    fraction = std::clamp(fraction, 0.0, 1.0);
    // An inner width of 76 gives 76 - 4 - 5 = 67 cells; a narrow box still gets one.
    int cells = std::max(inner - 2 * margin - percentcells, 1);
    // Rounds to the nearest cell: 0.5 of 67 cells gives 34.
    int done = static_cast<int>(fraction * cells + 0.5);
    char percent[8];
    std::snprintf(percent, sizeof percent, " %3d%%", static_cast<int>(fraction * 100 + 0.5));
    return std::string(static_cast<std::size_t>(done), filled) +
           std::string(static_cast<std::size_t>(cells - done), empty) + percent;
}

}  // namespace

void drawprogress(const progressbox& box, std::string_view line, double fraction, u8 attribute,
                  std::string_view detail) {
    int inner = box.width - 2;
    std::size_t room = static_cast<std::size_t>(std::max(inner - 2 * margin, 0));
    // A boxline only views its words, so these strings must live until drawbox returns.
    std::string bar = barcells(inner, fraction);
    std::string shown(line.substr(0, room));
    std::string found(detail.substr(0, room));
    drawbox(box.column, box.row, box.width, attribute,
            {topframe(), centred(box.title), boxseparator(), blankline(), centred(shown),
             leftaligned(bar, margin), found.empty() ? blankline() : centred(found), centred(box.footer),
             bottomframe()});
}

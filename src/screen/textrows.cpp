#include "screen/textrows.h"

std::vector<std::string> fitpieces(const std::vector<std::string>& pieces, std::size_t width,
                                   std::string_view gap) {
    std::vector<std::string> rows;
    if (width == 0) return rows;
    bool open = false;  // the last row takes more pieces
    for (const std::string& piece : pieces) {
        if (open && rows.back().size() + gap.size() + piece.size() <= width) {
            rows.back().append(gap).append(piece);
            continue;
        }
        std::size_t at = 0;
        do {
            rows.push_back(piece.substr(at, width));
            at += width;
        } while (at < piece.size());
        open = true;
    }
    return rows;
}

/*
 * Fills rows greedily in the order of the pieces, looking back only at the last row.
 */
#include "screen/textrows.h"

std::vector<std::string> fitpieces(const std::vector<std::string>& pieces, std::size_t width,
                                   std::string_view gap) {
    std::vector<std::string> rows;
    // With a width of 0 the cutting loop would never advance.
    if (width == 0) return rows;
    for (const std::string& piece : pieces) {
        // The last row takes the piece when it fits after a gap.
        if (!rows.empty() && rows.back().size() + gap.size() + piece.size() <= width) {
            rows.back().append(gap).append(piece);
            continue;
        }
        std::size_t at = 0;
        // Runs at least once, so an empty first piece still gets a row.
        do {
            rows.push_back(piece.substr(at, width));
            at += width;
        } while (at < piece.size());
    }
    return rows;
}

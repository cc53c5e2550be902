// Text laid out in rows of a given width, whole pieces where they fit.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The pieces on rows of at most width characters, gap between two pieces
// of one row. A piece that does not fit on the row goes to the next; only
// a piece longer than a whole row is cut, at the row's end.
std::vector<std::string> fitpieces(const std::vector<std::string>& pieces, std::size_t width,
                                   std::string_view gap);

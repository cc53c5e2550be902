// Fixed-width database fields as text.
#pragma once
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

// The text of a fixed-width field, even when a damaged file left it
// without its terminating NUL.
template <std::size_t N>
std::string fieldtext(const char (&field)[N]) {
    const void* end = std::memchr(field, 0, N);
    return std::string(field, end ? static_cast<std::size_t>(static_cast<const char*>(end) - field) : N);
}

// A text for a message line: the text when it has at most `most`
// characters (at least 4), else its first most - 3 and "...".
inline std::string shortened(std::string_view text, std::size_t most) {
    if (text.size() <= most) return std::string(text);
    return std::string(text.substr(0, most - 3)) + "...";
}
// The same for a path, which keeps its end: "..." and its last most - 3.
inline std::string shortenedpath(std::string_view text, std::size_t most) {
    if (text.size() <= most) return std::string(text);
    return "..." + std::string(text.substr(text.size() - (most - 3)));
}

// Letter case as DOS folded it: ASCII letters only, every other byte is
// itself, so names in any encoding compare as their bytes.
#pragma once
#include <string>
#include <string_view>

namespace platform {

inline char foldletter(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
inline char upperletter(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

inline bool samefolded(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t k = 0; k < a.size(); ++k)
        if (foldletter(a[k]) != foldletter(b[k])) return false;
    return true;
}

inline std::string folded(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = foldletter(c);
    return out;
}

}  // namespace platform

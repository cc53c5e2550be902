// DOS wild cards on names of any length. A name is its base and its
// extension, split at the last dot (a dot that begins the name splits
// nothing: ".profile" is all base); the pattern is split the same way and
// each half is matched on its own, '*' standing for any run of characters
// and '?' for exactly one, letters compared without regard to case. So
// "pacman.*" matches "pacman" and "pacman.zip" but not "pacmanx.zip" nor
// "pacman.old.zip" (whose base is "pacman.old"), and "*.zip" matches
// "a.b.zip". A pattern without a dot matches only names without an
// extension ("pacman." the same), except "*" alone, which like "*.*"
// matches every name.
#include <string_view>

#include "platform/system/files.h"
#include "platform/system/foldcase.h"

namespace platform {

namespace {

struct halves {
    std::string_view base;
    std::string_view ext;
};

halves split(std::string_view name) {
    std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0) return {name, {}};
    return {name.substr(0, dot), name.substr(dot + 1)};
}

// '*' and '?' matching with one point of return for the latest '*'.
bool wildmatch(std::string_view pattern, std::string_view text) {
    std::size_t p = 0, t = 0;
    std::size_t star = std::string_view::npos, resume = 0;
    while (t < text.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = t;
        } else if (p < pattern.size() && (pattern[p] == '?' || foldletter(pattern[p]) == foldletter(text[t]))) {
            ++p;
            ++t;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            t = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

}  // namespace

bool dosmatch(std::string_view pattern, std::string_view name) {
    if (pattern.empty() || name.empty()) return false;
    if (pattern == "*") return true;
    halves want = split(pattern);
    halves have = split(name);
    return wildmatch(want.base, have.base) && wildmatch(want.ext, have.ext);
}

}  // namespace platform

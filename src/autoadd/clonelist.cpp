// The emulator's -listclones output: after a header line, one clone per
// line, its short name and then its base game's short name. Older versions
// put the names in columns 1 to 8 and 10 to 17, newer ones pad the clone's
// name to 17 columns and allow longer names; taking the first two words of
// the line reads both.
#include <cstddef>
#include <string>
#include <string_view>

#include "autoadd/autoadd.h"

namespace {

struct cloneline {
    std::string_view clone, base;
};

bool separator(char c) { return static_cast<unsigned char>(c) <= 32; }

// The next word of text from position at, within the line ending at end.
std::string_view nextword(std::string_view text, std::size_t& at, std::size_t end) {
    while (at < end && separator(text[at])) ++at;
    std::size_t first = at;
    while (at < end && !separator(text[at])) ++at;
    return text.substr(first, at - first);
}

// Reads the line that starts at position at and moves at to the next line.
cloneline readcloneline(std::string_view text, std::size_t& at) {
    std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    cloneline line;
    line.clone = nextword(text, at, end);
    line.base = nextword(text, at, end);
    at = end < text.size() ? end + 1 : end;
    return line;
}

// A base name that a record cannot hold names no game: none.
std::string basename(std::string_view base) {
    if (base.empty() || base.size() > longestsetname) return "!none";
    return std::string(base);
}

// Every line but the first.
std::size_t firstentry(std::string_view text) {
    std::size_t end = text.find('\n');
    return end == std::string_view::npos ? text.size() : end + 1;
}

}  // namespace

std::string findbase(const std::string& name, const std::string& clonelist) {
    std::string_view text(clonelist);
    for (std::size_t at = firstentry(text); at < text.size();) {
        cloneline line = readcloneline(text, at);
        if (!line.clone.empty() && line.clone == name) return basename(line.base);
    }
    return "!none";
}

clonetable::clonetable(const std::string& clonelist) {
    std::string_view text(clonelist);
    for (std::size_t at = firstentry(text); at < text.size();) {
        cloneline line = readcloneline(text, at);
        if (!line.clone.empty()) bases.emplace(std::string(line.clone), basename(line.base));
    }
}

bool clonetable::isclone(const std::string& name) const { return bases.contains(name); }

std::string clonetable::base(const std::string& name) const {
    auto it = bases.find(name);
    return it == bases.end() ? "!none" : it->second;
}

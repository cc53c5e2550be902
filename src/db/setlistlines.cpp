#include "db/setlistlines.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

namespace {

// A line longer than this is no element that is passed over: it is handed
// on as it comes, not held.
constexpr std::size_t longestheld = 4096;

// The kinds of element the reader of the facts never looks into: whole
// empty elements of them go, and so do the start and end lines of those
// that hold only such elements (none of them holds another of its kind).
constexpr std::array<std::string_view, 21> unread = {
    "dipswitch", "dipvalue", "diplocation", "configuration", "confsetting", "conflocation", "condition",
    "device_ref", "slot", "slotoption", "chip", "port", "analog", "sample", "adjuster", "ramoption",
    "biosset", "softwarelist", "sound", "feature", "device",
};

// The element's name after "<" or "</", up to a blank, '/' or '>'.
std::string_view elementname(std::string_view line, std::size_t from) {
    std::size_t end = line.find_first_of(" \t/>", from);
    return line.substr(from, end == std::string_view::npos ? std::string_view::npos : end - from);
}

bool isunread(std::string_view name) { return std::find(unread.begin(), unread.end(), name) != unread.end(); }

// A line that is nothing but one tag: "<name ...>", "<name .../>" or
// "</name>", its quotes closed.
bool onetag(std::string_view line) {
    return line.size() >= 3 && line.front() == '<' && line.back() == '>' &&
           std::count(line.begin(), line.end(), '<') == 1 && std::count(line.begin(), line.end(), '>') == 1 &&
           std::count(line.begin(), line.end(), '"') % 2 == 0;
}

}  // namespace

// Is the line (without its newline) one that the reader never looks into?
// Of a set's <rom> lines the first is kept: it tells that the set has ROM
// files.
bool setlistlines::passedover(std::string_view line) {
    std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos) return false;
    line.remove_prefix(first);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!onetag(line)) return false;
    bool closing = line[1] == '/';
    std::string_view name = elementname(line, closing ? 2 : 1);
    if (name == "machine" && !closing) romseen = false;
    if (name == "rom" && line.ends_with("/>")) {
        if (romseen) return true;
        romseen = true;
        return false;
    }
    return isunread(name);
}

std::string_view setlistlines::take(std::string_view piece) {
    kept.clear();
    while (!piece.empty()) {
        const char* end = static_cast<const char*>(std::memchr(piece.data(), '\n', piece.size()));
        std::size_t length = end ? static_cast<std::size_t>(end - piece.data()) + 1 : piece.size();
        std::string_view line = piece.substr(0, length);
        piece.remove_prefix(length);
        if (passing) {
            kept.append(line);
            passing = !end;
            continue;
        }
        if (!end) {
            held.append(line);
            if (held.size() > longestheld) {
                kept.append(held);
                held.clear();
                passing = true;
            }
            break;
        }
        if (!held.empty()) {
            held.append(line);
            if (!passedover(std::string_view(held).substr(0, held.size() - 1))) kept.append(held);
            held.clear();
        } else if (!passedover(line.substr(0, line.size() - 1))) {
            kept.append(line);
        }
    }
    return kept;
}

std::string_view setlistlines::rest() {
    kept.swap(held);
    held.clear();
    return kept;
}

/*
 * Keeps the side file as a list of raw lines and finds settings by parsing the lines at each
 * look-up. Since lines are stored whole, comments and damaged lines survive a read, a change and a
 * write.
 */
#include "db/sidefile.h"

#include <algorithm>
#include <optional>

namespace {

// Far beyond any settings the program writes: a larger file is not one of its own.
constexpr long largestsidefile = 1 << 16;

// A key: lower-case letters, digits and '_'.
bool iskey(std::string_view word) {
    // An empty word is refused because keyof uses the empty key to mean a line that is not
    // well-formed.
    return !word.empty() && std::all_of(word.begin(), word.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
}

// The key of a well-formed line, or empty.
std::string_view keyof(std::string_view line) {
    // The first '=' ends the key, so a value may hold more of them: "a=b=c" is key "a" with value
    // "b=c".
    std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) return {};
    std::string_view key = line.substr(0, equals);
    return iskey(key) ? key : std::string_view();
}

bool istext(std::string_view text) {
    return std::none_of(text.begin(), text.end(), [](char c) { return c == '\0'; });
}

}  // namespace

std::string sidefile::value(std::string_view key) const {
    for (auto line = lines.rbegin(); line != lines.rend(); ++line)
        if (keyof(*line) == key) {
            std::string v = line->substr(key.size() + 1);
            // Lines are cut at '\n' alone, so a file with CRLF ends leaves a '\r' on each value.
            if (!v.empty() && v.back() == '\r') v.pop_back();
            return v;
        }
    return "";
}

// Every line of the key is rewritten, so duplicates agree afterwards. The key must be one iskey
// accepts, or value would not find it; a newline in the value would split the line at the next
// read.
void sidefile::set(std::string_view key, std::string_view value) {
    std::string line = std::string(key) + "=" + std::string(value);
    bool placed = false;
    for (std::string& held : lines)
        if (keyof(held) == key) {
            held = line;
            placed = true;
        }
    if (!placed) lines.push_back(line);
}

std::string sidefile::text() const {
    std::string out;
    for (const std::string& line : lines) out += line + "\n";
    return out;
}

void sidefile::taketext(std::string_view text) {
    lines.clear();
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        lines.emplace_back(text.substr(0, end));
        // A final newline leaves nothing to cut and so adds no empty line, while blank lines in
        // between are kept.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
}

sideread readsidefile(std::string_view dospath, sidefile& settings) {
    // Emptied before any check, so that each early return leaves the defaults.
    settings = sidefile();
    long length = platform::filelength(dospath);
    if (length < 0) return sideread::missing;
    if (length > largestsidefile) return sideread::damaged;
    std::optional<std::string> text = platform::readfile(dospath);
    if (!text || !istext(*text)) return sideread::damaged;
    settings.taketext(*text);
    return sideread::read;
}

platform::writeresult writesidefile(std::string_view dospath, const sidefile& settings) {
    std::string text = settings.text();
    if (platform::holdsbytes(dospath, text)) return {};
    return platform::replacefile(dospath, text, platform::links::replace);
}

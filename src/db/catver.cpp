// Both lists are INI text: "[Section]" lines, "set=value" lines, ';'
// comments, blank lines, CRLF or LF, perhaps a UTF-8 BOM. Only the lines of
// their own section count (catver.ini holds others, in any order); a line
// that is too long, holds a NUL, has no '=' or no set name is passed over.
#include "db/catver.h"

#include <cstring>
#include <string>
#include <utility>

#include "platform/system/foldcase.h"

namespace {

// Far beyond any real line ("set=Genre / Subgenre * Mature *"): a longer one is damage.
constexpr std::size_t longestline = 1000;
constexpr std::string_view bom = "\xEF\xBB\xBF";
constexpr std::string_view maturemark = "* Mature *";

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r";
    std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// A set's name as the lists write one: visible ASCII, no blanks.
bool isname(std::string_view name) {
    if (name.empty()) return false;
    for (char c : name)
        if (c <= ' ' || c > '~') return false;
    return true;
}

// Hands each well-formed "set=value" line of the section to put; gives how many there were.
template <typename taker>
std::size_t eachentry(std::string_view text, std::string_view section, taker put) {
    if (text.starts_with(bom)) text.remove_prefix(bom.size());
    bool inside = false;
    std::size_t count = 0;
    while (!text.empty()) {
        const void* lf = std::memchr(text.data(), '\n', text.size());
        std::size_t end = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - text.data()) : text.size();
        std::string_view line = text.substr(0, end);
        text.remove_prefix(lf ? end + 1 : end);
        if (line.size() > longestline || line.find('\0') != std::string_view::npos) continue;
        line = trimmed(line);
        if (line.empty() || line.front() == ';') continue;
        if (line.front() == '[') {
            inside = line.size() >= 2 && line.back() == ']' &&
                     platform::samefolded(trimmed(line.substr(1, line.size() - 2)), section);
            continue;
        }
        std::size_t equals = line.find('=');
        if (!inside || equals == std::string_view::npos) continue;
        std::string_view name = trimmed(line.substr(0, equals));
        std::string_view value = trimmed(line.substr(equals + 1));
        if (!isname(name) || value.empty()) continue;
        put(name, value);
        ++count;
    }
    return count;
}

// The set's facts, added with only its name when the table has none.
setfacts& factsof(factstable& table, std::string_view name) {
    if (setfacts* held = table.find(name)) return *held;
    setfacts set;
    set.name = name;
    return table.add(std::move(set));
}

}  // namespace

std::size_t mergecategories(factstable& table, std::string_view catvertext) {
    return eachentry(catvertext, "Category", [&table](std::string_view name, std::string_view genre) {
        setfacts& set = factsof(table, name);
        set.mature = genre.ends_with(maturemark);
        if (set.mature) genre = trimmed(genre.substr(0, genre.size() - maturemark.size()));
        set.genre = genre;
    });
}

std::size_t mergeplayers(factstable& table, std::string_view nplayerstext) {
    return eachentry(nplayerstext, "NPlayers", [&table](std::string_view name, std::string_view players) {
        factsof(table, name).nplayers = players;
    });
}

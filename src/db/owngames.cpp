/*
 * Keeps the user's favourites and play counts per game, held in a text file of one line a game.
 * readowngames empties the table and hands the file's bytes to taketext, which gives takeline one
 * line at a time and returns the lines it refused. Those are not in the table, so the next
 * writeowngames leaves them out of the file; a caller that wants them calls keepaside first.
 * Records are keyed by the folded set name, so letter case never parts two of them. An unreadable
 * file sets keepfile, and writing is then refused.
 */
#include "db/owngames.h"

#include <algorithm>
#include <optional>
#include <set>

#include "db/inifile.h"
#include "platform/system/foldcase.h"

// The game lists hold pointers to records in here. A rename or a fresh read removes records, so
// gamelist::databasechanged must run before a list looks at them again.
owngamestable owngames;

namespace {

constexpr std::size_t longestname = 16;
constexpr std::size_t longestownline = 200;
// Far beyond 100,000 games of a line each: a larger file is not one of its own.
constexpr long largestownfile = 64L << 20;
// Both limits fit the 12 digits count() accepts, so a total that stopped at its limit can still be
// read back.
constexpr std::int64_t mostplays = 999999999;
constexpr std::int64_t mostseconds = 999999999999;

const char* const remark =
    "# KIRALO's own games: set name, * favourite or -, plays, seconds played, last end or -\n";

// A blank or control byte inside a name would break the line into the wrong words. The byte is
// compared unsigned so that those from 128 up pass.
bool keepable(std::string_view name) {
    return !name.empty() && name.size() <= longestname && std::all_of(name.begin(), name.end(), [](char c) {
        auto u = static_cast<unsigned char>(c);
        return u > ' ' && u != 0x7f;
    });
}

bool blank(char c) { return c == ' ' || c == '\t'; }

// The next word of the line, taken off it.
std::string_view nextword(std::string_view& line) {
    while (!line.empty() && blank(line.front())) line.remove_prefix(1);
    std::size_t end = 0;
    while (end < line.size() && !blank(line[end])) ++end;
    std::string_view word = line.substr(0, end);
    // The blank after the word stays and is skipped by the next call. A line with nothing left
    // gives an empty word, which takeline counts on to notice missing fields.
    line.remove_prefix(end);
    return word;
}

std::optional<std::int64_t> count(std::string_view word, std::int64_t most) {
    // The length is checked before any arithmetic: 12 digits cannot overflow 64 bits.
    if (word.empty() || word.size() > 12) return std::nullopt;
    std::int64_t value = 0;
    for (char c : word) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value > most) return std::nullopt;
    return value;
}

// "2027-01-01" and "14:02:05": digits where the pattern has '9'.
bool shaped(std::string_view word, std::string_view pattern) {
    if (word.size() != pattern.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (pattern[i] == '9' ? (word[i] < '0' || word[i] > '9') : word[i] != pattern[i]) return false;
    return true;
}

// Only the shape is checked, not whether the day exists. The fixed width, year first, makes
// comparing two of these as text the same as comparing them in time.
bool isdatetime(std::string_view text) {
    return text.size() == 19 && shaped(text.substr(0, 10), "9999-99-99") && text[10] == ' ' &&
           shaped(text.substr(11), "99:99:99");
}

bool istext(std::string_view text) { return text.find('\0') == std::string_view::npos; }

std::vector<std::string_view> linesof(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        lines.push_back(text.substr(0, end));
        // A line end at the very end adds no empty line: "a\nb\n" gives two lines, and so does
        // "a\nb".
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return lines;
}

}  // namespace

bool owngamestable::isfavourite(std::string_view name) const {
    auto found = games.find(platform::folded(name));
    return found != games.end() && found->second.favourite;
}

std::int64_t owngamestable::plays(std::string_view name) const {
    auto found = games.find(platform::folded(name));
    return found == games.end() ? 0 : found->second.plays;
}

std::int64_t owngamestable::seconds(std::string_view name) const {
    auto found = games.find(platform::folded(name));
    return found == games.end() ? 0 : found->second.seconds;
}

std::string owngamestable::lastend(std::string_view name) const {
    auto found = games.find(platform::folded(name));
    return found == games.end() ? "" : found->second.lastend;
}

bool owngamestable::setfavourite(std::string_view name, bool favourite) {
    if (!keepable(name)) return false;
    // Makes the record when there is none. Clearing the mark of an unknown game thus leaves an
    // empty record, which text() skips.
    games[platform::folded(name)].favourite = favourite;
    return true;
}

bool owngamestable::recordplay(std::string_view name, std::int64_t seconds, std::string_view end) {
    if (!keepable(name)) return false;
    owngame& game = games[platform::folded(name)];
    game.plays = std::min(game.plays + 1, mostplays);
    game.seconds = std::min(game.seconds + std::max<std::int64_t>(seconds, 0), mostseconds);
    // An end of another shape leaves the earlier one standing; the play and its seconds are
    // counted all the same.
    if (isdatetime(end)) game.lastend = end;
    return true;
}

// Merges into a record already under the new name: 3 plays and 5 plays become 8, and either
// favourite mark is enough. A change of letter case alone folds to the same key and does nothing.
void owngamestable::rename(std::string_view oldname, std::string_view newname) {
    std::string from = platform::folded(oldname), to = platform::folded(newname);
    auto found = games.find(from);
    if (from == to || found == games.end() || !keepable(newname)) return;
    // Copied first, because the erase destroys the record.
    owngame moved = found->second;
    games.erase(found);
    owngame& target = games[to];
    target.favourite = target.favourite || moved.favourite;
    target.plays = std::min(target.plays + moved.plays, mostplays);
    target.seconds = std::min(target.seconds + moved.seconds, mostseconds);
    // An empty text sorts before any date, so a game never ended takes the other's.
    target.lastend = std::max(target.lastend, moved.lastend);
}

std::vector<std::string> owngamestable::favourites() const {
    std::vector<std::string> names;
    for (const auto& [name, game] : games)
        if (game.favourite) names.push_back(name);
    return names;
}

std::string owngamestable::text() const {
    std::string out = remark;
    for (const auto& [name, game] : games) {
        if (!game.favourite && game.plays == 0 && game.seconds == 0) continue;
        std::string line = name;
        // Pads to 17 places so the marks line up, with at least one blank after the longest name.
        line.resize(std::max<std::size_t>(line.size() + 1, longestname + 1), ' ');
        line += game.favourite ? "* " : "- ";
        line += std::to_string(game.plays) + " " + std::to_string(game.seconds) + " ";
        line += game.lastend.empty() ? "-" : game.lastend;
        out += line + "\n";
    }
    return out;
}

bool owngamestable::takeline(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.size() > longestownline || !istext(line)) return false;
    std::string_view rest = line;
    std::string_view name = nextword(rest);
    std::string_view mark = nextword(rest);
    std::optional<std::int64_t> plays = count(nextword(rest), mostplays);
    std::optional<std::int64_t> seconds = count(nextword(rest), mostseconds);
    std::string_view date = nextword(rest);
    std::string lastend;
    // A line that stops before the date gives a single blank here, not an empty text, and so fails
    // isdatetime below.
    if (date != "-") lastend = std::string(date) + " " + std::string(nextword(rest));
    if (!nextword(rest).empty() || !keepable(name) || (mark != "*" && mark != "-") || !plays || !seconds ||
        (!lastend.empty() && !isdatetime(lastend)))
        return false;
    std::string key = platform::folded(name);
    // The first line of a game wins; a second one, in whatever letter case, is refused and
    // reported as damaged.
    if (games.count(key)) return false;
    games[key] = {mark == "*", *plays, *seconds, lastend};
    return true;
}

std::vector<std::string> owngamestable::taketext(std::string_view text) {
    std::vector<std::string> damaged;
    for (std::string_view line : linesof(text)) {
        std::size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string_view::npos || line[first] == '#') continue;
        if (!takeline(line)) damaged.emplace_back(line);
    }
    return damaged;
}

ownreadresult readowngames(std::string_view dospath, owngamestable& table) {
    table = owngamestable();
    ownreadresult result;
    long length = platform::filelength(dospath);
    if (length < 0) {
        if (!platform::exists(dospath)) return result;
        result.outcome = ownread::unreadable;   // a folder or such of that name
        // Without this the next save would put the empty table in the place of a file nobody could
        // read.
        table.keepfile = true;
        return result;
    }
    std::optional<std::string> text = length > largestownfile ? std::nullopt : platform::readfile(dospath);
    if (!text) {
        result.outcome = ownread::unreadable;
        table.keepfile = true;
        return result;
    }
    result.outcome = ownread::read;
    result.damaged = table.taketext(*text);
    return result;
}

// Gives the number of lines added, 0 when all were there already, and nothing when the file could
// not be read or written.
std::optional<std::size_t> keepaside(std::string_view dospath, const std::vector<std::string>& lines) {
    std::string held;
    if (platform::exists(dospath)) {
        std::optional<std::string> old = platform::readfile(dospath);
        if (!old) return std::nullopt;
        held = *old;
    }
    std::vector<std::string_view> heldlines = linesof(held);
    // These views point into held, so held may only be changed once the loop below is done with
    // them.
    std::set<std::string_view> known(heldlines.begin(), heldlines.end());
    std::string added;
    std::size_t count = 0;
    for (const std::string& line : lines)
        if (known.insert(line).second) added += line + "\n", ++count;
    if (count == 0) return 0;
    // Otherwise the first added line would run on from the last one held.
    if (!held.empty() && held.back() != '\n') held += '\n';
    if (!platform::replacefile(dospath, held + added, platform::links::replace)) return std::nullopt;
    return count;
}

platform::writeresult writeowngames(std::string_view dospath, const owngamestable& table) {
    if (onlylooking()) return {platform::writeproblem::inuse};
    if (table.keepfile) return {platform::writeproblem::failed};
    std::string text = table.text();
    if (platform::holdsbytes(dospath, text)) return {};
    // With a file present the bare remark is written, so that clearing the last favourite is saved
    // too.
    if (text == remark && !platform::exists(dospath)) return {};   // nothing to keep yet
    return platform::replacefile(dospath, text, platform::links::replace);
}

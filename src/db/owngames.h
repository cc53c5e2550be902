// The user's own games: favourites and what was played, kept by set name in
// kiralo.own, one game a line, apart from kiralo.ini:
//   pacman  *  12  12300  2027-01-01 14:02:05
// set name, "*" for a favourite or "-", plays, seconds played in all, the
// end of the last play ("-" when never played). Lines starting with '#'
// are remarks. A damaged line is taken out and kept in kirown.bad.
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/files.h"

constexpr std::string_view owngamesfilename = "kiralo.own";
constexpr std::string_view owngamesasidename = "kirown.bad";

struct owngame {
    bool favourite = false;
    std::int64_t plays = 0;
    std::int64_t seconds = 0;
    std::string lastend;   // "2027-01-01 14:02:05", empty when never played
};

// Every game's record, found by its set name in any letter case.
class owngamestable {
public:
    bool isfavourite(std::string_view name) const;
    std::int64_t plays(std::string_view name) const;
    std::int64_t seconds(std::string_view name) const;
    // "2027-01-01 14:02:05", which sorts as the time does; empty when never played.
    std::string lastend(std::string_view name) const;

    // False, changing nothing, for a name that cannot be kept (empty,
    // longer than a set name, holding a blank or a control character).
    bool setfavourite(std::string_view name, bool favourite);
    // One more play of that many seconds, ended at that local time.
    bool recordplay(std::string_view name, std::int64_t seconds, std::string_view end);
    // The game's favourite and figures go to its new name, added to what
    // that name had.
    void rename(std::string_view oldname, std::string_view newname);
    // The set names of the favourites, in lower case and name order.
    std::vector<std::string> favourites() const;

    // The file's text: a remark, then the games in name order.
    std::string text() const;
    void clear() { games.clear(); }
    const std::map<std::string, owngame>& all() const { return games; }
    // The file could not be read when the session began: it is never replaced.
    bool keepfile = false;
    // The game of a line of the file; false when the line is damaged or
    // names a game already held.
    bool takeline(std::string_view line);
    // Every line of the file's text, remarks and blank lines passed over;
    // the damaged lines, as found.
    std::vector<std::string> taketext(std::string_view text);

private:
    std::map<std::string, owngame> games;   // by lower-case name
};

// The table of this session.
extern owngamestable owngames;

enum class ownread {
    read,
    missing,    // no file: nobody's favourite, nothing played
    unreadable, // not a file that can be read, or far too large: left as it is
};

struct ownreadresult {
    ownread outcome = ownread::missing;
    std::vector<std::string> damaged;   // the damaged lines, as found
};

// Reads the file into the table (empty when missing or unreadable).
ownreadresult readowngames(std::string_view dospath, owngamestable& table);

// Appends the lines to the file of damaged lines, crash-safely, leaving out
// those it holds already (so that a file not yet mended adds none twice).
// How many it added; nothing when it could not be written.
std::optional<std::size_t> keepaside(std::string_view dospath, const std::vector<std::string>& lines);

// Replaces the file crash-safely with the table's text, only when that
// differs from what it holds. Nothing is written while another KIRALO
// holds the folder, nor while the table keeps the file (keepfile).
platform::writeresult writeowngames(std::string_view dospath, const owngamestable& table);

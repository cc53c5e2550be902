// Views of the database: which games the list shows and in what order,
// narrowed further by the words of the find line, with clones folded under
// their parents. A view never changes the database; the whole view (the
// default) shows every game in the table's own order.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <set>
#include <vector>

#include "db/setfacts.h"

enum class workingchoice : std::uint8_t { all, playable, good };   // playable: good or imperfect
enum class clonechoice : std::uint8_t { all, parents, folded };
enum class orientationchoice : std::uint8_t { any, horizontal, vertical };
enum class romchoice : std::uint8_t { any, fine, bad, unchecked };  // fine: good or best available
enum class listorder : std::uint8_t { title, year, manufacturer, name, mostplayed, longestplayed, recentlyplayed };

struct viewsettings {
    bool availableonly = false;
    workingchoice working = workingchoice::all;
    clonechoice clones = clonechoice::all;
    bool favouritesonly = false;
    bool neverplayed = false;      // only the games never played
    romchoice roms = romchoice::any;  // by the last ROM check (an archive changed since: unchecked)
    std::string genre;             // empty: any; else the genre or a genre group ("Maze" takes "Maze / Collect")
    bool mature = false;           // mature sets are shown only when asked
    int players = 0;               // 0 any; n: n players or more
    orientationchoice orientation = orientationchoice::any;
    std::string control;           // empty any; else one control type ("joy")
    int yearfrom = 0, yearto = 0;  // 0: open
    std::string manufacturer;      // empty any
    listorder order = listorder::title;

    bool operator==(const viewsettings&) const = default;
    // Every game, in the table's own order.
    bool whole() const { return *this == viewsettings{}; }
};

// One line of the list: the game, and where folding puts it.
struct listline {
    int game;            // index in the game table
    int clones = 0;      // a folded view's parent: how many clones it holds
    bool clone = false;  // shown indented under its parent
    bool unfolded = false;
};

// The list the browser shows, made again whenever the view, the find words,
// the folding or the database change.
class gamelist {
public:
    // The database or the facts changed (games added, deleted, edited,
    // sorted): what was learnt of them is made again, and the list.
    void databasechanged();
    void setview(const viewsettings& view);
    const viewsettings& view() const { return settings; }
    // The find line's words; empty shows the view's games.
    void setfind(std::string_view text);
    const std::string& findtext() const { return words; }
    // Shows or hides a parent's clones in the folded view.
    void unfold(int game);
    void fold(int game);
    // The line of the parent of a clone's line in the folded view (the line itself otherwise).
    int parentline(int position) const;
    // The game's parent in the database, or -1 (known only when the list is not the plain whole one).
    int parentof(int game) const;

    int size() const { return static_cast<int>(lines.size()); }
    const listline& operator[](int position) const { return lines[static_cast<std::size_t>(position)]; }
    int game(int position) const { return lines[static_cast<std::size_t>(position)].game; }
    // The position of the game in the list (a folded clone: its parent's),
    // or -1 when it is not shown.
    int positionof(int game) const;
    // Does the list show less than the whole database, and how many games does it show?
    bool narrowed() const;
    int foundcount() const;

private:
    bool plain() const;
    void remake();
    void remakeview();
    void remakefind(bool fromnarrower);
    void remakelines();
    void foldlines();

    viewsettings settings;
    std::string words;
    std::set<std::string, std::less<>> open;  // set names of the parents shown unfolded
    std::vector<int> inview;          // the view's games, in its order
    std::vector<int> found;           // of those, the ones the words find
    std::vector<listline> lines;
    std::vector<int> positions;       // game -> position, -1
    bool learntstale = true;
};

// The session's list.
extern gamelist shownlist;

// The genres, manufacturers and control types the facts hold, sorted, for
// the views dialog to choose from; genres with their groups.
std::vector<std::string> knowngenres();
std::vector<std::string> knownmanufacturers();
std::vector<std::string> knowncontrols();

// The view as kept in kiralo.cfg's lines, and back (a missing or damaged value is the default).
void putview(const viewsettings& view);
viewsettings keptview();

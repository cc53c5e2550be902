// What each of the emulator's sets is: the facts its own list (-listxml)
// gives, with the genre and players that catver.ini and nplayers.ini add,
// and the result of the last ROM check. Held in memory for the session and
// kept in the side file kiralo.sets (db/factsfile.cpp).
#pragma once
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The emulator's driver and emulation status ("good", "imperfect",
// "preliminary"); unknown where the list gives none.
enum class setstatus : std::uint8_t { unknown, good, imperfect, preliminary };

// The last ROM check of a set: unchecked until the emulator checked it
// against the archive or folder it read (whose size and time are kept, so
// that a changed archive is unchecked again).
enum class romstate : std::uint8_t { unchecked, good, bestavailable, bad };

struct romcheck {
    romstate state = romstate::unchecked;
    std::string faults;          // the files at fault, "file: what is wrong" lines joined by '\n'
    std::int64_t size = -1;      // of the archive or folder checked
    std::int64_t time = -1;      // its modification time, seconds since 1970
    bool operator==(const romcheck&) const = default;
};

struct setfacts {
    std::string name;            // the set's short name, the key
    std::string description;
    std::string year;            // as the list gives it: "1980", "198?"
    std::string manufacturer;
    std::string cloneof;         // the parent, empty for a parent
    std::string romof;           // the set whose ROMs it shares, often the parent or a BIOS
    bool bios = false;
    bool device = false;
    bool mechanical = false;
    bool runnable = true;
    bool needschd = false;       // a <disk> without status "nodump"
    bool noromfiles = false;     // no <rom> and no <disk> of its own at all (pong)
    setstatus driver = setstatus::unknown;
    setstatus emulation = setstatus::unknown;
    int players = 0;             // from <input players>; 0 unknown
    std::string controls;        // the control types, distinct, comma-separated: "joy,dial"
    int buttons = 0;
    int rotate = -1;             // the first screen's rotation 0/90/180/270; -1 unknown or none
    // From catver.ini and nplayers.ini; empty when not known.
    std::string genre;           // "Maze / Collect"
    bool mature = false;         // the genre ended in " * Mature *" (cut off above)
    std::string nplayers;        // "2P alt"
    romcheck roms;

    bool vertical() const { return rotate == 90 || rotate == 270; }
    bool playable() const { return driver == setstatus::good || driver == setstatus::imperfect; }
    bool operator==(const setfacts&) const = default;
};

// What availability needs of a set, which a look-up in the text of
// kiralo.sets gives without making the whole set.
struct romfacts {
    std::string_view cloneof;
    bool noromfiles = false;
    romstate roms = romstate::unchecked;
};

// The facts of every set known, found by name. The sets of kiralo.sets
// may stay in the file's text until more than a few are asked for: a start
// needs only the selected game's (and what availability needs of each),
// and making all 45,000 costs more than the rest of the start. A look-up
// then finds the set's line by its name and makes only that set; anything
// else makes them all first.
class factstable {
public:
    // Its look-ups are views into what it holds: it moves, never copies.
    factstable() = default;
    factstable(const factstable&) = delete;
    factstable& operator=(const factstable&) = delete;
    factstable(factstable&&) = default;
    factstable& operator=(factstable&&) = default;

    // The set's facts, or null when it is not known. A set looked up in the
    // text stays where it was made until the table is cleared.
    const setfacts* find(std::string_view name) const;
    setfacts* find(std::string_view name);
    // Puts the set in the table (replacing one of the same name) and gives it.
    setfacts& add(setfacts facts);
    // Takes the sets, in their order, in place of those held: a whole
    // file's at once, filed by name in one pass. Of several of one name,
    // the last one's facts are kept in the first one's place, as by add.
    void takeall(std::vector<setfacts> given);
    // Takes the set lines of a file's text (from first on), to be made as
    // they are asked for; read makes a set of a line (false: a damaged
    // line, which is passed over), readroms what availability needs. Of
    // several lines of one name the last counts.
    using linereader = bool (*)(std::string_view line, setfacts& set);
    using romfactsreader = bool (*)(std::string_view line, romfacts& facts);
    void takelines(std::string text, std::size_t first, linereader read, romfactsreader readroms);
    // What availability needs of the set; false when it is not known.
    bool findromfacts(std::string_view name, romfacts& facts) const;
    std::size_t size() const;
    bool empty() const { return sets.empty() && lines.empty(); }
    const std::vector<setfacts>& all() const;
    // Every set, for changing what it holds (never its name).
    std::vector<setfacts>& changeable();
    void clear();

private:
    // Makes every set still in the text.
    void makeall() const;
    // Lets go of the sets and the text; those looked up one by one stay.
    void dropheld();
    const setfacts* findinlines(std::string_view name) const;

    mutable std::vector<setfacts> sets;
    mutable std::unordered_map<std::string_view, std::size_t> byname;  // views into sets' names
    // The sets still in the text: their lines, found by name.
    mutable std::string text;
    mutable std::vector<std::string_view> lines;
    mutable std::unordered_map<std::string_view, std::size_t> linebyname;
    linereader readline = nullptr;
    romfactsreader readromline = nullptr;
    mutable std::deque<setfacts> lookedup;  // the sets made from the text one by one
};

// The table of this session: empty until the side file is read or the
// emulator's list is.
extern factstable setfactsdb;

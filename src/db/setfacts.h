// What each of the emulator's sets is: the facts its own list (-listxml)
// gives, with the genre and players that catver.ini and nplayers.ini add,
// and the result of the last ROM check. Held in memory for the session and
// kept in the side file kiralo.sets (db/factsfile.cpp).
#pragma once
#include <cstdint>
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

// The facts of every set known, found by name.
class factstable {
public:
    // The set's facts, or null when it is not known.
    const setfacts* find(std::string_view name) const;
    setfacts* find(std::string_view name);
    // Puts the set in the table (replacing one of the same name) and gives it.
    setfacts& add(setfacts facts);
    // Takes the sets, in their order, in place of those held: a whole
    // file's at once, filed by name in one pass. Of several of one name,
    // the last one's facts are kept in the first one's place, as by add.
    void takeall(std::vector<setfacts> given);
    std::size_t size() const { return sets.size(); }
    bool empty() const { return sets.empty(); }
    const std::vector<setfacts>& all() const { return sets; }
    // Every set, for changing what it holds (never its name).
    std::vector<setfacts>& changeable() { return sets; }
    void clear();

private:
    std::vector<setfacts> sets;
    std::unordered_map<std::string_view, std::size_t> byname;  // views into sets' names
};

// The table of this session: empty until the side file is read or the
// emulator's list is.
extern factstable setfactsdb;

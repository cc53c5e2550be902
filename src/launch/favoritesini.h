// Today's emulator keeps its own favourites in favorites.ini, in the first
// folder of the ui_path its ui.ini gives ("ui" by default, under the folder
// it runs in): after a byte order mark, "[ROOT_FOLDER]", "[Favorite]" and a
// blank line, then 16 lines an entry (short name, description, parent,
// year, publisher, supported, part, driver, list name, interface,
// instance, start empty, parent description, usage, device type,
// available), as 0.251 writes it. KIRALO keeps it in step with its own
// favourites among the games of its database.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/files.h"

struct emulatorinfo;

constexpr std::size_t favoritelines = 16;

struct favoriteentry {
    std::vector<std::string> lines;   // favoritelines of them
    const std::string& name() const { return lines[0]; }
    // A machine of its own, not an item of a software list.
    bool issystem() const;
};

// The entries of the file's text; nothing when it is not in that layout.
std::optional<std::vector<favoriteentry>> readfavorites(std::string_view text);
// The file's text for the entries.
std::string favoritestext(const std::vector<favoriteentry>& entries);
// The entry the emulator makes for a machine marked in its own menu.
favoriteentry systementry(const std::string& name, const std::string& description);

// The file for the emulator run from the main folder (absolute); empty
// when its ui.ini names no folder.
std::string favoritespath(const emulatorinfo& info, const std::string& mainfolder);

// What became of the emulator's file.
struct favoritesshare {
    std::string path;                 // the file, absolute
    std::string text;                 // what it holds now; empty when it is missing
    bool unreadable = false;          // there, but not in its layout or not readable: left as it is
    platform::writeresult written;    // the write, when one was needed
    bool adopted = false;             // games of the database took the file's marks
};

// First a game of the database that the file marks becomes a favourite
// here too (it was marked in the emulator's menu outside KIRALO), but for
// the game just marked or unmarked here (decided), which KIRALO decides.
// Then the file is made to hold KIRALO's favourites among the database's
// games that the emulator knows, beside every entry of another machine or
// software item it held; written crash-safely, only when it changes.
// Called in the main folder, never while the emulator runs; programpath
// (absolute) is asked which sets it knows when their facts are not held.
favoritesshare putfavorites(const std::string& programpath, const emulatorinfo& info, const std::string& mainfolder,
                            std::string_view decided = {});
// After a run: when the file no longer holds what putfavorites left there,
// the database's games take their favourite marks from it (a file that
// cannot be read then changes nothing). True when a mark changed.
bool takefavorites(const favoritesshare& before);

// After a mark in KIRALO: the file of game index's emulator, when it is
// today's, put in step (putfavorites) and any trouble told. The marks it
// may take from the file are the caller's to save, with its own.
void sharefavorites(int index);

// Tells on a screen of its own that the file could not be read or
// written; nothing when all went well.
void tellfavorites(const favoritesshare& share);

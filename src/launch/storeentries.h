// A game's entries in a store archive, named as the archive spells them.
// Archives made on DOS hold upper-case names, and the archivers here match
// names letter for letter (arj) or not at all across case (zip -d): the
// archive is listed first, and its real entries are named.
#pragma once
#include <optional>
#include <string>
#include <vector>

// The entries (as stored, folders included) whose names without folders
// match one of the DOS patterns, without regard to case. Nothing when the
// archive cannot be listed here. The selected set lists it.
std::optional<std::vector<std::string>> storeentries(const std::string& archive,
                                                     const std::vector<std::string>& patterns,
                                                     const std::string& mainfolder);

// Unpacks the game's entries (game + ".*") into the store folder under the
// lower-case names the emulator reads; an entry that is a link comes out
// as none at all. False when one of them did not come
// out (encrypted, or the archive damaged): the store then holds what the
// folder lacks, and nothing may be packed over it.
bool unpackstoreentries(const std::string& archive, const std::string& folder, const std::string& game,
                        bool withprefix, const std::string& mainfolder);
// Deletes the entries that match the patterns. False when the archiver
// failed (the archive then holds them still).
bool deletestoreentries(const std::string& archive, const std::vector<std::string>& patterns, bool withprefix,
                        const std::string& mainfolder);

// What became of a file to be packed into its store.
enum class packresult {
    packed,   // moved into the store
    nofile,   // there was none
    link,     // a link, which is never packed: it stays as it is
    failed,   // the archiver failed: the file stays where it is
};

// Moves a file (folder + "\" + name) into the store; entries of the same
// name in other letters go first, so that only the new one is left.
// Whatever the archiver leaves beside the store is removed.
packresult packstorefile(const std::string& archive, const std::string& folder, const std::string& name,
                         bool withprefix, const std::string& mainfolder);

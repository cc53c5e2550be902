// The store archives of high scores (hi) and configurations (cfg): which
// one a folder holds, whether it can be used here, and the two steps that
// surround a rename.
#pragma once
#include <string>
#include <vector>

#include "launch/storeentries.h"

// The kind of the store archive under the prefix ("hi\", "cfg\", ".\"),
// 'n' when there is none.
unsigned char storekind(const char* prefix);
// The store archive of a store folder ("hi" gives "hi\hi.zip"), its kind's
// command set selected; empty when the folder holds no store archive.
std::string storearchive(const std::string& dir);
// The store archive as storearchive gives it, when both halves of its
// archiver are here: a store unpacked but never packed again would give
// the emulator the stored files on every run and lose each new one.
// Otherwise empty, and why holds the line that tells the user.
std::string usablestore(const std::string& dir, const std::string& mainfolder, std::string& why);
// Shows the lines of usablestore, each once while the program runs.
void tellunusedstores(const std::vector<std::string>& lines, const std::string& mainfolder);
// The game's entries of the store in dir, unpacked before a rename. False,
// after telling the user, when they could not be: the store's entries
// then keep the old name (repacksettings is not to run for dir).
bool unpacksettings(const char* dir, const char* game);
void repacksettings(const char* dir, const char* oldname, const char* newname);
// The screen that says a file was not packed into its store (failed or a
// link), what failed and where the file is; nothing for the other ends.
void tellnotpacked(const std::string& file, const std::string& archive, packresult why);

// The emulator's own ROM check (today's emulator, -verifyroms), of every
// set or of one, its results kept in the sets' facts.
#pragma once
#include <string>
#include <vector>

#include "launch/verifyoutput.h"

// The scratch file that receives the emulator's answer, in the main folder.
constexpr const char* verifyfile = "verify.kir";

struct romcheckend {
    bool done = false;         // today's emulator checked (else nothing was done)
    bool stopped = false;      // Escape ended it before the emulator did
    int changed = 0;           // sets whose kept result changed
    bool availability = false; // a game's availability changed: the database is to be saved
};

// Checks every set with the emulator of game's exe (of "MAME" for -1)
// against the ROM folders a run passes, showing a box over the screen
// while it reads the emulator's answer; Escape stops it and keeps what
// was learnt. A set of the database whose own archive or folder is there
// but that the emulator did not name holds none of its files: bad. Called
// in the main folder. A classic emulator has no such check.
romcheckend checkallroms(int game);

// Checks one set with the emulator program and the rompath a run gave it,
// keeps the result and gives it (unchecked when the emulator gave none).
// Called in the main folder.
verifiedset checkoneset(const std::string& program, const std::string& rompath, const std::string& set);

// The rompath of today's emulator's words for a run, or empty.
std::string rompathof(const std::vector<std::string>& words);

// The emulator's ROM check of a set kept with the archive or folder it read,
// so that a result whose archive changed since counts as unchecked again.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "db/setfacts.h"

struct romstamp {
    std::int64_t size = -1;   // -1 each: no archive or folder of the set is there
    std::int64_t time = -1;   // seconds since 1970
    bool operator==(const romstamp&) const = default;
};

// What a check of the set read, as the emulator looks for it in the main
// ROM folder and then the alternative one: roms/<set>.zip, .7z or the folder
// roms/<set>/; the parent's when the set has none of its own.
romstamp romstampof(std::string_view set, std::string_view parent);

// Is there an archive or folder of exactly this set (not its parent's)?
bool ownromsthere(std::string_view set);

// The kept result of the set of game index, unchecked when none is kept or
// its archive or folder changed since.
romstate checkedstate(int game);

// How many kept results have changed this session: noted before a run, it
// tells afterwards whether the run's check changed one (and kiralo.sets is
// to be saved).
int romcheckchanges();

// Keeps the result of the set (added to the facts when they do not know it)
// with the stamp of what it read. True when it differs from the one kept.
bool keepromcheck(const std::string& set, const std::string& parent, romstate state, const std::string& faults);

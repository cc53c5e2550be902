// Keeping the facts of the sets (kiralo.sets) in step with their sources:
// today's emulator's list, read again only when its program file changes,
// and catver.ini and nplayers.ini, merged again when they change.
#pragma once
#include <functional>
#include <string>

enum class factsupdate {
    unchanged,  // every source as the facts were read from
    updated,    // read again and kept in kiralo.sets
    stopped,    // Escape stopped the emulator's list: the facts are as they were
    failed,     // the list could not be read: the facts are as they were
};

// Brings the facts up to date for the emulator program (an absolute path;
// todays: it is today's emulator, whose list describes its sets). Shows
// the list's progress box and, when kiralo.sets cannot be written, says so.
// beforereading, when given, is called just before the emulator's list is
// read (and only then), to clear what the box would stand on.
factsupdate updatesetfacts(const std::string& program, bool todays,
                           const std::function<void()>& beforereading = {});

// At the start: only when the facts came from an emulator whose program has
// changed since (a new version), or a category file changed.
factsupdate updatesetfactsatstart();

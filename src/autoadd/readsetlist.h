// Today's emulator's list of sets (-listxml) read as it prints it, into
// the facts of each set, under a box that shows how far it is and that
// Escape stops.
#pragma once
#include <string>

#include "db/setfacts.h"

enum class setlistend {
    read,      // the whole list was read
    stopped,   // Escape stopped it
    ended,     // an ending signal came (signal says which)
    nostart,   // the emulator could not be started
    failed,    // it ended badly, or its list was damaged (reason says how)
};

struct setlistoutcome {
    setlistend end = setlistend::failed;
    std::string reason;  // for failed: "exit status 1", "ended by signal 11", or the list's fault
    int signal = 0;      // for ended
};

// Runs `<program> -listxml` (program a DOS path or a bare name on the
// path) and reads what it prints. Only when the whole list was read are
// into replaced by its sets and version set to the emulator's; otherwise
// both are left as they were. Draws its box over the screen; the caller
// draws its own again.
setlistoutcome readsetlist(const std::string& program, factstable& into, std::string& version);

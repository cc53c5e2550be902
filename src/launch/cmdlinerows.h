// The emulator's options, one row each: what the classic emulator is given
// for an option and what today's emulator is given for the same job.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "db/gamedb.h"

using wordlist = std::vector<std::string>;

// One switch of today's emulator with the values that follow it. name is
// without its '-'; the switch and its values are passed only when the
// emulator lists it.
struct todayswitch {
    std::string name;
    wordlist values;
};
using todaywords = std::vector<todayswitch>;

// What a row reads.
struct lineinputs {
    const gameoptions& options;
    const feoptions& fe;
    bool windowsystem;   // today's debugger needs one
};

struct optionrow {
    const char* label;                               // as on the option page or in the dialog
    bool (*applies)(const lineinputs&);              // null: always
    wordlist (*classic)(const lineinputs&);
    // Empty words: the emulator does the same by itself; nothing: there is
    // no equivalent today.
    std::optional<todaywords> (*today)(const lineinputs&);
};

// In the classic emulator's order.
extern const std::vector<optionrow> optionrows;

struct emulatorinfo;
struct todaysfolders;
// Today's emulator's folders for a run: where it looks for ROMs and
// samples, where it keeps configuration, NVRAM, snapshots and high scores,
// every one an absolute path.
todaywords folderswitches(const emulatorinfo& info, const todaysfolders& folders);

// What a user would find in a loaded database, in list order: every game's
// fields with its own option codes (whichever block holds them), the
// default options and the front-end's settings. Two loads that give equal
// snapshots give the same database.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "db/gamedb.h"

namespace dbsnapshot {

struct game {
    std::string name, base, title, sample, exe, extra, codes;
    bool operator==(const game&) const = default;
};

struct database {
    std::vector<game> games;
    std::string defaults;
    std::string altsampledir, altromdir, altpcxdir;
    std::array<unsigned char, 6> settings{};
    bool operator==(const database&) const = default;
};

inline std::string codesof(const gameoptions& block) {
    return std::string(reinterpret_cast<const char*>(block.code), optionslots);
}

inline database take() {
    database d;
    for (int i = 0; i < gamedb.count; ++i) {
        const gamerecord& r = gamedb.records[i];
        d.games.push_back({r.name, r.base, r.title, r.sample, r.exe, r.extra, codesof(gamedb.options[r.optindex])});
    }
    d.defaults = codesof(gamedb.defaults);
    const feoptions& s = gamedb.feoptions;
    d.altsampledir = s.altsampledir;
    d.altromdir = s.altromdir;
    d.altpcxdir = s.altpcxdir;
    d.settings = {s.colourscheme, s.flashing, s.cheats, s.logdebug, s.rescanmode, s.unsafevidmodes};
    return d;
}

}  // namespace dbsnapshot

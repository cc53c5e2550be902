/*
 * Ties each kept ROM check result to the size and time of the archive or folder it read.
 * keepromcheck stores the result with that stamp in setfactsdb, and checkedstate stamps the disk
 * again and returns the kept state only while both agree. Both use romstampof, so the same search
 * order decides each side.
 */
#include "db/romchecks.h"

#include <optional>
#include <string>
#include <utility>

#include "db/gamedb.h"
#include "platform/system/filetime.h"
#include "platform/system/files.h"

namespace {

// The emulator finds a set's files by the set's own letters.
constexpr const char* archiveforms[] = {".zip", ".7z", ""};

std::optional<platform::filestamp> stampin(const std::string& folder, std::string_view set) {
    // An empty set, as a set without a parent passes, would otherwise match the form "" and stamp
    // the folder "roms/" itself.
    if (folder.empty() || set.empty()) return std::nullopt;
    for (const char* form : archiveforms)
        if (auto stamp = platform::contentsstamp(folder + "/" + std::string(set) + form)) return stamp;
    return std::nullopt;
}

std::optional<platform::filestamp> ownstamp(std::string_view set) {
    if (auto stamp = stampin(platform::nativepath("roms"), set)) return stamp;
    const char* alternative = gamedb.feoptions.altromdir;
    if (isunset(alternative) || !*alternative) return std::nullopt;
    return stampin(platform::nativepath(alternative), set);
}

romstamp romstampfrom(const platform::filestamp& stamp) {
    // The division cuts to whole seconds, the unit kept: 1999999999 becomes 1.
    return {stamp.size, stamp.modified / 1000000000};
}

}  // namespace

romstamp romstampof(std::string_view set, std::string_view parent) {
    if (auto stamp = ownstamp(set)) return romstampfrom(*stamp);
    if (auto stamp = ownstamp(parent)) return romstampfrom(*stamp);
    return {};
}

bool ownromsthere(std::string_view set) { return ownstamp(set).has_value(); }

romstate checkedstate(int game) {
    if (game < 0 || game >= gamedb.count) return romstate::unchecked;
    // as_const picks the look-up that can read one line; the other one makes every set first.
    const setfacts* facts = std::as_const(setfactsdb).find(gamedb.records[game].name);
    if (!facts || facts->roms.state == romstate::unchecked) return romstate::unchecked;
    romstamp kept{facts->roms.size, facts->roms.time};
    return romstampof(facts->name, facts->cloneof) == kept ? facts->roms.state : romstate::unchecked;
}

namespace {
int changes = 0;
}  // namespace

int romcheckchanges() { return changes; }

bool keepromcheck(const std::string& set, const std::string& parent, romstate state, const std::string& faults) {
    setfacts* facts = setfactsdb.find(set);
    if (!facts) {
        setfacts fresh;
        fresh.name = set;
        fresh.cloneof = parent;
        facts = &setfactsdb.add(std::move(fresh));
    }
    romstamp stamp = romstampof(set, parent.empty() ? std::string_view(facts->cloneof) : std::string_view(parent));
    romcheck result{state, faults, stamp.size, stamp.time};
    bool changed = facts->roms != result;
    facts->roms = std::move(result);
    // Keeping an equal result again leaves the counter alone, so a caller comparing it before and
    // after sees only real differences.
    if (changed) ++changes;
    return changed;
}

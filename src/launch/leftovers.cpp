/*
 * Finds what a killed run left by testing folder locks and file times. setlooseaside and
 * putlooseback bracket an unpacking and share only the aside name on disk, so a later run can
 * finish what one began.
 */
#include "launch/leftovers.h"

#include <optional>
#include <string>

#include "launch/launch.h"
#include "platform/system/filetime.h"
#include "platform/system/files.h"
#include "platform/system/folderlock.h"
#include "platform/system/removetree.h"

namespace {

// Where the loose file waits while the store is unpacked: hidden, and
// matching no pattern of the game's files.
std::string asidepath(const std::string& folder, const std::string& name) {
    return folder + "\\." + name + ".kiralo";
}

}  // namespace

void removeleftruns() {
    const std::string prefix = runfolderprefix;
    for (const platform::direntry& e : platform::listfolder(".")) {
        if (!e.directory || e.name.compare(0, prefix.size(), prefix) != 0) continue;
        if (!platform::folderinuse(e.name)) platform::removetree(e.name);
    }
}

bool leftworkfolder(const std::string& workdir) {
    if (!platform::isdirectory(workdir) || platform::folderinuse(workdir)) return false;
    // The time itself is not used, only whether the file has one.
    return platform::modifiedtime(workdir + "\\kiralo.unz").has_value();
}

void setlooseaside(const std::string& folder, const std::string& name) {
    // Settles an aside file from a killed run first, so the newer copy is the one set aside below.
    putlooseback(folder, name);
    std::string loose = folder + "\\" + name;
    if (platform::modifiedtime(loose)) platform::renamefile(loose, asidepath(folder, name));
}

void putlooseback(const std::string& folder, const std::string& name) {
    std::string aside = asidepath(folder, name), loose = folder + "\\" + name;
    std::optional<std::int64_t> asidetime = platform::modifiedtime(aside);
    if (!asidetime) return;
    std::optional<std::int64_t> unpacked = platform::modifiedtime(loose);
    // On equal times the aside file wins: 100 against 100 keeps it, 101 unpacked drops it.
    if (unpacked && *unpacked > *asidetime) {
        platform::removefile(aside);
        return;
    }
    // If the unpacked file cannot be removed, the aside file stays for a later call.
    if (!unpacked || platform::removefile(loose)) platform::renamefile(aside, loose);
}

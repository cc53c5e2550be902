// Finding the programs the launcher runs: in a given folder (the main
// folder), on the PATH; never in the current folder, which may be a
// working folder filled from an archive.
#include <cstdlib>
#include <string>
#include <vector>

#include "launch/launch.h"
#include "platform/files.h"
#include "platform/foldcase.h"
#include "platform/process.h"

namespace {

std::string joined(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

}  // namespace

std::string findinfolder(const std::string& folder, const std::string& name) {
    if (!plainname(name)) return "";
    const std::vector<platform::direntry> entries = platform::listfolder(folder.empty() ? "." : folder);
    for (const std::string& wanted : {name, name + ".exe"})
        for (const platform::direntry& entry : entries)
            if (platform::samefolded(entry.name, wanted) && platform::isexecutable(joined(folder, entry.name)))
                return joined(folder, entry.name);
    return "";
}

std::string findonpath(const std::string& name) {
    const char* path = std::getenv("PATH");
    if (!path || !plainname(name)) return "";
    std::string list = path;
    std::size_t start = 0;
    while (start <= list.size()) {
        std::size_t end = list.find(':', start);
        if (end == std::string::npos) end = list.size();
        std::string folder = list.substr(start, end - start);
        start = end + 1;
        if (folder.empty() || folder.front() != '/') continue;
        std::string candidate = joined(folder, name);
        // The folder's own letters: the PATH matches names exactly.
        std::string found = platform::nativepath(candidate);
        if (found.size() >= name.size() && found.compare(found.size() - name.size(), name.size(), name) == 0 &&
            platform::isexecutable(candidate))
            return candidate;
    }
    return "";
}

std::string findemulator(const char* exe) {
    std::string name = exe;
    if (!plainname(name)) return "";
    std::string found = findinfolder(platform::currentdir(), name);
    if (found.empty()) found = findonpath(platform::folded(name));
    if (found.empty()) found = findonpath(name);
    return found;
}

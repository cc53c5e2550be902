// Finding the programs the launcher runs: by the path they are named by, in
// a given folder (the main folder), on the PATH and in the games folders;
// never in the current folder, which may be a working folder filled from an
// archive.
#include <string>
#include <string_view>
#include <vector>

#include "launch/launch.h"
#include "platform/system/files.h"
#include "platform/system/foldcase.h"
#include "platform/system/process.h"
#include "platform/system/programpath.h"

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

bool namesbypath(std::string_view exe) {
    return !exe.empty() && exe.front() != '-' && exe.find_first_of("/\\") != std::string_view::npos;
}

std::string findemulator(const char* exe) {
    std::string name = exe;
    if (namesbypath(name)) {
        if (!platform::isexecutable(name)) return "";
        std::string path = platform::nativepath(name);
        return path.front() == '/' ? path : joined(platform::currentdir(), path);
    }
    if (!plainname(name)) return "";
    std::string found = findinfolder(platform::currentdir(), name);
    if (found.empty()) found = platform::findprogram(platform::folded(name));
    if (found.empty()) found = platform::findprogram(name);
    return found;
}

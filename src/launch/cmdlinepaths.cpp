// The folders today's emulator is given, all absolute, so that no mame.ini
// in any folder can send it elsewhere: the search lists begin with this
// program's folders and end with the emulator's own, so that a collection
// the user already has stays visible.
#include <string>
#include <string_view>
#include <vector>

#include "db/gamedb.h"
#include "launch/cmdlinerows.h"
#include "launch/emulator.h"
#include "launch/fieldtext.h"
#include "launch/launch.h"
#include "platform/system/files.h"

namespace {

std::string joined(const std::string& folder, std::string_view name) {
    if (!folder.empty() && folder.back() == '/') return folder + std::string(name);
    return folder + "/" + std::string(name);
}

// A folder of the main folder, in the letters it has on the disk.
std::string mainsub(const todaysfolders& folders, std::string_view name) {
    return platform::nativepath(joined(folders.main, name));
}

// The entries of a search list the emulator already has, each made
// absolute against the main folder, where it runs.
std::vector<std::string> ownentries(const emulatorinfo& info, const std::string& setting, const todaysfolders& folders) {
    std::vector<std::string> entries;
    auto found = info.settings.find(setting);
    if (found == info.settings.end()) return entries;
    std::string_view list = found->second;
    while (!list.empty()) {
        std::size_t semicolon = list.find(';');
        std::string entry(list.substr(0, semicolon));
        list = semicolon == std::string_view::npos ? std::string_view() : list.substr(semicolon + 1);
        if (entry.empty()) continue;
        entries.push_back(entry.front() == '/' ? entry : joined(folders.main, entry));
    }
    return entries;
}

// A search list; an entry holding the list's separator cannot be given
// and is left out.
std::string searchlist(const std::vector<std::string>& entries) {
    std::string list;
    for (const std::string& entry : entries) {
        if (entry.empty() || entry.find(';') != std::string::npos) continue;
        if (!list.empty()) list += ';';
        list += entry;
    }
    return list;
}

std::string searchpath(const emulatorinfo& info, const todaysfolders& folders, const char* setting,
                       const char* sub, const char* alternative) {
    std::vector<std::string> entries;
    if (!folders.workparent.empty()) entries.push_back(folders.workparent);
    entries.push_back(mainsub(folders, sub));
    entries.push_back(alternativefolder(folders.main, alternative));
    for (std::string& own : ownentries(info, setting, folders)) entries.push_back(std::move(own));
    return searchlist(entries);
}

}  // namespace

std::string alternativefolder(const std::string& mainfolder, const std::string& text) {
    if (text.empty() || isunset(text.c_str())) return "";
    if (text[0] == '/' || text[0] == '\\') return platform::nativepath(text);
    std::string_view rest = text;
    if (rest.substr(0, 3) == "..\\" || rest.substr(0, 3) == "../") rest.remove_prefix(3);
    return platform::nativepath(joined(mainfolder, rest));
}

todaywords folderswitches(const emulatorinfo& info, const todaysfolders& folders) {
    const feoptions& fe = gamedb.feoptions;
    std::string altroms = fieldtext(fe.altromdir), altsamples = fieldtext(fe.altsampledir);
    return {
        {"rompath", {searchpath(info, folders, "rompath", "roms", altroms.c_str())}},
        {"samplepath", {searchpath(info, folders, "samplepath", "samples", altsamples.c_str())}},
        {"cfg_directory", {mainsub(folders, "cfg")}},
        {"nvram_directory", {mainsub(folders, "nvram")}},
        {"snapshot_directory", {mainsub(folders, "snap")}},
        {"homepath", {mainsub(folders, "hi")}},
        {"plugin", {"hiscore"}},
    };
}

#include "autoadd/factsupdate.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "autoadd/readsetlist.h"
#include "db/catver.h"
#include "db/factsfile.h"
#include "db/setfacts.h"
#include "launch/emulator.h"
#include "launch/uiini.h"
#include "platform/system/endings.h"
#include "platform/system/files.h"
#include "screen/screen.h"

namespace {

constexpr std::string_view categoryfolder = "folders";

// The folders the emulator's menu looks in for its category files: the
// main folder, folders/, and those of its ui.ini's categorypath.
std::vector<std::string> categoryfolders(const std::string& inipath) {
    std::vector<std::string> folders = {".", std::string(categoryfolder)};
    if (!inipath.empty())
        if (std::optional<std::string> setting = uisetting(inipath, "categorypath"))
            for (std::string& folder : splitfolders(*setting)) folders.push_back(std::move(folder));
    return folders;
}

// The category file in the first of the folders that holds it; none when absent.
factssource findcategoryfile(const std::string& name, const std::vector<std::string>& folders) {
    for (const std::string& folder : folders) {
        std::string path = platform::nativepath(folder + "/" + name);
        if (!platform::isdirectory(path) && platform::exists(path)) {
            if (path.front() != '/') path = platform::currentdir() + "/" + path;
            return sourcenow(path);
        }
    }
    return {};
}

// Genres and players come from their files alone: what an older file said
// goes before the new one is merged.
void mergecategoryfiles(const factsorigin& wanted) {
    for (setfacts& set : setfactsdb.changeable()) {
        set.genre.clear();
        set.mature = false;
        set.nplayers.clear();
    }
    if (!wanted.catver.path.empty())
        if (std::optional<std::string> text = platform::readfile(wanted.catver.path))
            mergecategories(setfactsdb, *text);
    if (!wanted.nplayers.path.empty())
        if (std::optional<std::string> text = platform::readfile(wanted.nplayers.path))
            mergeplayers(setfactsdb, *text);
}

void keepfacts() {
    platform::writeresult written = writefactsfile(factsfilename, setfactsdb, setfactsorigin);
    if (written || written.problem == platform::writeproblem::inuse) return;
    messagescreen({{8, "Failed to write the facts of the sets to KIRALO.SETS!", 6},
                   {10, "They are read again from the emulator next time.", 6}});
}

// Reads the sources that changed from the origin the facts came from.
factsupdate bringup(const factsorigin& wanted, const std::string& program,
                    const std::function<void()>& beforereading) {
    bool emulatorchanged = wanted.emulator != setfactsorigin.emulator || wanted.todays != setfactsorigin.todays;
    bool categorieschanged = wanted.catver != setfactsorigin.catver || wanted.nplayers != setfactsorigin.nplayers;
    if (!emulatorchanged && !categorieschanged) return factsupdate::unchanged;
    factsorigin origin = wanted;
    if (emulatorchanged) {
        factstable read;
        std::string version;
        if (beforereading) beforereading();
        setlistoutcome outcome = readsetlist(program, read, version);
        if (outcome.end == setlistend::ended) platform::endbysignal(outcome.signal);
        if (outcome.end == setlistend::stopped) return factsupdate::stopped;
        if (outcome.end != setlistend::read) return factsupdate::failed;
        setfactsdb = std::move(read);
        origin.version = version;
    } else {
        origin.version = setfactsorigin.version;
    }
    setfactsorigin = origin;
    mergecategoryfiles(origin);
    keepfacts();
    return factsupdate::updated;
}

}  // namespace

factsupdate updatesetfacts(const std::string& program, bool todays, const std::function<void()>& beforereading) {
    factsorigin wanted = setfactsorigin;
    // A classic emulator has no list of its sets: the facts stay as they
    // are, and only the category files are looked at.
    if (todays) {
        wanted.emulator = sourcenow(program);
        wanted.todays = true;
    }
    std::string inipath;
    if (todays) {
        const emulatorinfo& known = knowemulator(program);
        auto setting = known.settings.find("inipath");
        if (setting != known.settings.end()) inipath = setting->second;
    }
    std::vector<std::string> folders = categoryfolders(inipath);
    wanted.catver = findcategoryfile("catver.ini", folders);
    wanted.nplayers = findcategoryfile("nplayers.ini", folders);
    return bringup(wanted, program, beforereading);
}

factsupdate updatesetfactsatstart() {
    const std::string& program = setfactsorigin.emulator.path;
    if (program.empty()) return factsupdate::unchanged;
    factsorigin wanted = setfactsorigin;
    wanted.emulator = sourcenow(program);
    // A program gone is no reason to forget what it said.
    if (wanted.emulator.size < 0) return factsupdate::unchanged;
    // A category file put in the main folder or folders/ since is found
    // too; the emulator's own categorypath is looked in at F2.
    const std::vector<std::string> folders = categoryfolders("");
    wanted.catver = wanted.catver.path.empty() ? findcategoryfile("catver.ini", folders) : sourcenow(wanted.catver.path);
    wanted.nplayers =
        wanted.nplayers.path.empty() ? findcategoryfile("nplayers.ini", folders) : sourcenow(wanted.nplayers.path);
    return bringup(wanted, program, {});
}

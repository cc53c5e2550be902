// The store archives of high scores and configurations.
#include <set>
#include <string>
#include <vector>

#include "launch/stores.h"

#include "launch/archiverrun.h"
#include "launch/archivers.h"
#include "launch/launch.h"
#include "launch/storeentries.h"
#include "platform/terminal/cp437.h"
#include "platform/system/files.h"
#include "screen/screen.h"

// The probe takes either file name as proof, in the order zip, rar, arj, so the first kind found
// wins. With the prefix "hi\", a lone hi\cfg.zip already gives 'y' though hi\hi.zip may not exist.
// 'n' means no store.
unsigned char storekind(const char* prefix) {
    static const struct {
        const char* ext;
        unsigned char kind;
    } kinds[] = {{".zip", 'y'}, {".rar", 'r'}, {".arj", 'a'}};
    std::string p = prefix;
    for (const auto& k : kinds)
        if (fileexists(p + "hi" + k.ext) || fileexists(p + "cfg" + k.ext)) return k.kind;
    return 'n';
}

// Besides building the path, this selects the command set of the kind found, which later archiver
// calls rely on. With no store it returns an empty string and leaves the selected set alone.
std::string storearchive(const std::string& dir) {
    std::string prefix = dir + "\\";
    unsigned char kind = storekind(prefix.c_str());
    if (kind == 'n') return "";
    setarchivecmds(kind);
    return prefix + dir + archiveextension();
}

// An empty result has two meanings, told apart by why: still empty when there is no store, filled
// when a tool is missing. clearfiles reports only the second.
std::string usablestore(const std::string& dir, const std::string& mainfolder, std::string& why) {
    why.clear();
    std::string archive = storearchive(dir);
    if (archive.empty()) return "";
    // The tools by the names they go by here.
    std::string unpacker = archivecmds.unpacktool.rfind("pkunzip", 0) == 0 ? "unzip" : archivecmds.unpacktool;
    std::string packer = archivecmds.packtool.rfind("pkzip", 0) == 0 ? "zip" : archivecmds.packtool;
    // The name loses its ending for the message, so "rar.exe" is told as "rar".
    for (std::string* tool : {&unpacker, &packer})
        if (tool->size() > 4 && tool->compare(tool->size() - 4, 4, ".exe") == 0) tool->resize(tool->size() - 4);
    if (!archiverfound(false, mainfolder)) {
        why = "Store " + archive + " is not used: without " + unpacker + " it could not be unpacked.";
    } else if (!archiverfound(true, mainfolder)) {
        why = "Store " + archive + " is not used: without " + packer + " it could not be packed again.";
    }
    return why.empty() ? archive : "";
}

void tellunusedstores(const std::vector<std::string>& lines, const std::string& mainfolder) {
    // Kept for the whole run of the program, so a line is told once per main folder however often
    // the stores are tried.
    static std::set<std::string> told;
    std::vector<std::string> fresh;
    for (const std::string& line : lines)
        if (told.insert(mainfolder + "\n" + line).second) fresh.push_back(line);
    if (fresh.empty()) return;
    if (fresh.size() == 1) {
        messagescreen({{8, fresh[0], 6}});
    } else {
        messagescreen({{8, fresh[0], 6}, {10, fresh[1], 6}});
    }
}

namespace {

// The store archive of the folder, with its command set selected, when it
// can be used; false otherwise.
bool findstore(const std::string& dir, std::string& archive) {
    // The reason is dropped here: an unusable store counts as none for the rename.
    std::string why;
    archive = usablestore(dir, "", why);
    // storekind may have matched on the other name, so the archive itself is checked.
    return !archive.empty() && fileexists(archive);
}

}  // namespace

// True also when there is nothing to unpack. On false, renamegamefiles skips repacksettings, which
// would delete entries that never came out.
bool unpacksettings(const char* dir, const char* game) {
    std::string archive;
    if (!plainname(game) || !findstore(dir, archive)) return true;
    if (unpackstoreentries(archive, dir, game, false, "")) return true;
    messagescreen({{8, "The stored entries of '" + std::string(game) + "' in " + archive + " keep their name!", 6},
                   {10, "They cannot be unpacked....", 6}});
    return false;
}

// The results packed and nofile need no message.
void tellnotpacked(const std::string& file, const std::string& archive, packresult why) {
    if (why == packresult::failed) {
        messagescreen({{8, "Failed to pack " + file + " into " + archive + "!", 6},
                       {10, "Check free disk space: the file stays as " + file + "....", 6}});
    } else if (why == packresult::link) {
        messagescreen({{8, "File " + file + " is a link and is not packed into " + archive + "!", 6},
                       {10, "A link is never packed: it stays as it is....", 6}});
    }
}

// Runs after unpacksettings and renamesettings, when the loose files already bear the new name.
// The old entries go first; if that fails, nothing is packed and the loose files stay.
void repacksettings(const char* dir, const char* oldname, const char* newname) {
    std::string archive;
    if (!plainname(oldname) || !plainname(newname) || !findstore(dir, archive)) return;
    std::string folder = dir;
    if (!deletestoreentries(archive, {std::string(oldname) + ".*"}, false, "")) {
        messagescreen({{8, "The stored entries of '" + std::string(oldname) + "' in " + archive + " keep their name!", 6},
                       {10, "Check free disk space and file attributes!", 6}});
    } else {
        // One file at a time, so that a link among them is left out.
        for (const platform::direntry& e : platform::findfiles(folder + "\\" + newname + ".*")) {
            if (e.directory) continue;
            // The folder listing gives UTF-8 names, while packstorefile takes code page 437.
            std::string name = platform::utf8tocp437(e.name);
            tellnotpacked(folder + "\\" + name, archive, packstorefile(archive, folder, name, false, ""));
        }
    }
    deletefiles(archiveroutput);
}

#include "view/snapshots.h"

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "db/gamedb.h"
#include "launch/archiverrun.h"
#include "launch/archivers.h"
#include "launch/launch.h"
#include "platform/system/files.h"
#include "platform/system/newfolder.h"
#include "platform/system/removetree.h"
#include "view/emulatorsetting.h"

namespace {

const char* const snapfolder = "snap";
const char* const snaparchives[] = {"snap\\snap.zip", "snap.zip"};

// The two names a game's snapshot has in a folder or an archive.
std::vector<std::string> snapshotnames(const std::string& game) { return {game + ".png", game + "/0000.png"}; }

bool isfile(const std::string& path) { return platform::filelength(path) >= 0; }

// The first of the game's snapshots in the folder (a DOS path).
std::string loosesnapshot(const std::string& folder, const std::string& game) {
    for (const std::string& name : snapshotnames(game))
        if (isfile(folder + "\\" + name)) return folder + "\\" + name;
    return "";
}

// Unpacks one member into a folder made for it (no stored path is kept:
// the member arrives under its own last name). Its path, or empty.
std::string unpackmember(const std::string& archive, const std::string& member, snapshot& found) {
    if (found.scratch.empty()) found.scratch = platform::maketempfolder(platform::currentdir(), ".kiralo-snap-");
    if (found.scratch.empty()) return "";
    setarchivecmds('y');
    runarchiver(unpackmemberswords(archive, found.scratch, member, true));
    deletefiles("*.unz");
    // The archiver may have changed the name's letter case.
    std::string unpacked = platform::nativepath(found.scratch + "/" + member.substr(member.find_last_of('/') + 1));
    // What an archive puts there is trusted no further than a plain file.
    std::error_code error;
    return std::filesystem::is_regular_file(std::filesystem::symlink_status(unpacked, error)) ? unpacked : "";
}

std::string archivedsnapshot(const std::string& game, snapshot& found) {
    for (const char* archive : snaparchives) {
        if (!isfile(archive)) continue;
        for (const std::string& member : snapshotnames(game)) {
            std::string path = unpackmember(archive, member, found);
            if (!path.empty()) return path;
        }
    }
    return "";
}

std::vector<std::string> snapshotfolders(int index) {
    std::string setting = emulatorsetting(index, "snapshot_directory");
    std::vector<std::string> folders;
    for (std::size_t at = 0; at <= setting.size();) {
        std::size_t semi = setting.find(';', at);
        if (semi == std::string::npos) semi = setting.size();
        if (semi > at) folders.push_back(setting.substr(at, semi - at));
        at = semi + 1;
    }
    return folders;
}

}  // namespace

snapshot::~snapshot() {
    if (!scratch.empty()) platform::removetree(std::string_view(scratch));
}

void findsnapshot(int index, const std::string& game, snapshot& found) {
    found.path = loosesnapshot(snapfolder, game);
    if (found.path.empty()) found.path = archivedsnapshot(game, found);
    std::string alternative = gamedb.feoptions.altpcxdir;
    if (found.path.empty() && alternative != "!none") found.path = loosesnapshot(alternative, game);
    for (const std::string& folder : snapshotfolders(index))
        if (found.path.empty()) found.path = loosesnapshot(folder, game);
}

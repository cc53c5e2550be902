/*
 * Finds a game's pictures of each kind, loose or in ZIP archives. kindfolders turns the emulator's
 * settings into one folder list per kind; the caller hands each list to findkindpictures, which
 * tries the folders in order and collects paths in a gamepictures. Archive members are unpacked
 * below that object's scratch folder, so their paths hold only as long as the object lives.
 */
#include "view/picturekinds.h"

#include <algorithm>
#include <filesystem>
#include <optional>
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
#include "launch/uiini.h"

// A picture's kind is its index here, and snapshotkind is 0, so the snapshot has to stay first.
// The folder lists are split at ';', except the snapshot's, which findkindpictures uses whole as
// one folder name.
const std::vector<picturekind> picturekinds = {
    {"Snapshot", "snapshot_directory", "snap"},
    {"Title", "titles_directory", "titles"},
    {"Flyer", "flyers_directory", "flyers"},
    {"Marquee", "marquees_directory", "marquees"},
    {"Cabinet", "cabinets_directory", "cabinets;cabdevs"},
    {"Control Panel", "cpanels_directory", "cpanel"},
    {"PCB", "pcbs_directory", "pcb"},
    {"Artwork Preview", "artwork_preview_directory", "artwork preview;artpreview"},
    {"Ending", "ends_directory", "ends"},
    {"How To Play", "howto_directory", "howto"},
    {"Logo", "logos_directory", "logo"},
    {"Scores", "scores_directory", "scores"},
    {"Select", "select_directory", "select"},
    {"Versus", "versus_directory", "versus"},
    {"Game Over", "gameover_directory", "gameover"},
    {"Boss", "bosses_directory", "bosses"},
    {"Cover", "covers_directory", "covers"},
};

namespace {

// The two names a game's picture has in a folder or an archive.
std::vector<std::string> picturenames(const std::string& game) { return {game + ".png", game + "/0000.png"}; }

bool isfile(const std::string& path) { return platform::filelength(path) >= 0; }

std::string lastname(const std::string& folder) {
    // Trailing separators go first, or the last name would come out empty: "artwork/flyers/" gives
    // "flyers". A lone "/" is not trimmed and does give an empty name.
    std::string trimmed = folder;
    while (trimmed.size() > 1 && (trimmed.back() == '/' || trimmed.back() == '\\')) trimmed.pop_back();
    std::size_t slash = trimmed.find_last_of("/\\");
    return slash == std::string::npos ? trimmed : trimmed.substr(slash + 1);
}

std::string loosepicture(const std::string& folder, const std::string& game) {
    for (const std::string& name : picturenames(game))
        if (isfile(folder + "\\" + name)) return folder + "\\" + name;
    return "";
}

// Unpacks one member into a folder of its own below the scratch folder (no
// stored path is kept: the member arrives under its own last name). Its
// path, or empty.
std::string unpackmember(const std::string& archive, const std::string& member, gamepictures& found) {
    // Made at the first unpacking and shared by the later ones, so a game with only loose pictures
    // and no archives creates no folder.
    if (found.scratch.empty()) found.scratch = platform::maketempfolder(platform::currentdir(), ".kiralo-snap-");
    if (found.scratch.empty()) return "";
    // Each member needs its own folder because many share a last name: 0000.png from a second
    // archive would otherwise land on the first one's.
    std::string target = platform::maketempfolder(found.scratch, "p");
    if (target.empty()) return "";
    setarchivecmds('y');
    runarchiver(unpackmemberswords(archive, target, member, true));
    deletefiles("*.unz");
    // The archiver may have changed the name's letter case.
    std::string unpacked = platform::nativepath(target + "/" + member.substr(member.find_last_of('/') + 1));
    // What an archive puts there is trusted no further than a plain file.
    std::error_code error;
    // symlink_status looks at a link itself, not its target, so an unpacked link is refused. With
    // the error argument a member the archive did not have gives an empty path instead of an
    // exception.
    return std::filesystem::is_regular_file(std::filesystem::symlink_status(unpacked, error)) ? unpacked : "";
}

// Archives come before names: game/0000.png in the first archive wins over game.png in the second.
std::string archivedpicture(const std::vector<std::string>& archives, const std::string& game, gamepictures& found) {
    for (const std::string& archive : archives) {
        if (!isfile(archive)) continue;
        for (const std::string& member : picturenames(game)) {
            std::string path = unpackmember(archive, member, found);
            if (!path.empty()) return path;
        }
    }
    return "";
}

// A folder's picture: loose, else in <folder>/<last name>.zip, else in <folder>.zip.
std::string folderpicture(const std::string& folder, const std::string& game, gamepictures& found) {
    std::string path = loosepicture(folder, game);
    if (!path.empty()) return path;
    return archivedpicture({folder + "\\" + lastname(folder) + ".zip", folder + ".zip"}, game, found);
}

// Paths are compared in native form over all kinds, so a folder listed twice, or under two kinds,
// gives its loose picture once, under the kind that came first.
void add(gamepictures& found, std::size_t kind, const std::string& path) {
    if (path.empty()) return;
    std::string native = platform::nativepath(path);
    bool known = std::any_of(found.pictures.begin(), found.pictures.end(),
                             [&](const foundpicture& p) { return platform::nativepath(p.path) == native; });
    if (!known) found.pictures.push_back({kind, path});
}

}  // namespace

std::vector<std::vector<std::string>> kindfolders(int index) {
    // The text is read once here and searched again for each kind; without it every kind but the
    // snapshot falls back on its own folders.
    std::optional<std::string> uiini = uiinitext(emulatorsetting(index, "inipath"));
    std::vector<std::vector<std::string>> folders;
    for (std::size_t kind = 0; kind < picturekinds.size(); ++kind) {
        const picturekind& named = picturekinds[kind];
        if (kind == snapshotkind) {
            folders.push_back(splitfolders(emulatorsetting(index, named.setting)));
            continue;
        }
        std::optional<std::string> setting = uiini ? uisettingin(*uiini, named.setting) : std::nullopt;
        folders.push_back(splitfolders(setting ? *setting : named.folders));
    }
    return folders;
}

gamepictures::~gamepictures() {
    // Also runs when the caller returns early, so unpacked copies need no clearing up elsewhere.
    if (!scratch.empty()) platform::removetree(std::string_view(scratch));
}

void findkindpictures(const std::vector<std::string>& folders, const std::string& game, std::size_t kind,
                      gamepictures& found) {
    std::string alternative = gamedb.feoptions.altpcxdir;
    // Either value switches the folder off; an empty one would otherwise build paths that begin
    // with a backslash.
    bool withalternative = alternative != "!none" && !alternative.empty();
    if (kind == snapshotkind) {
        // If the emulator's list names snap as well, add drops the loose picture found there
        // again.
        add(found, kind, folderpicture(picturekinds[kind].folders, game, found));
        // For snapshots only loose files count here, directly in the alternative folder.
        if (withalternative) add(found, kind, loosepicture(alternative, game));
        for (const std::string& folder : folders) add(found, kind, folderpicture(folder, game, found));
        return;
    }
    for (const std::string& folder : folders) add(found, kind, folderpicture(folder, game, found));
    if (!withalternative) return;
    // With the alternative folder pics, the folder artwork/flyers leads to pics\flyers, then to
    // flyers.zip inside it, then to pics\flyers.zip.
    for (const std::string& folder : folders)
        add(found, kind, folderpicture(alternative + "\\" + lastname(folder), game, found));
}

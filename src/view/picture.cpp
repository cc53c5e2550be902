// The pictures of a game: its PCX picture, loose or in a picture archive in
// pcx or in the alternative picture folder, then today's emulator's
// pictures of every kind; shown one at a time, and the copies unpacked for
// the viewing removed again.
#include <string>
#include <vector>

#include "db/gamedb.h"
#include "launch/archiverrun.h"
#include "launch/archivers.h"
#include "launch/fieldtext.h"
#include "launch/launch.h"
#include "platform/system/files.h"
#include "platform/terminal/keyboard.h"
#include "screen/screen.h"
#include "view/picturekinds.h"
#include "view/view.h"

namespace {

const std::string picturefolder = "pcx";

// The picture archive under the prefix: a later kind found wins over an
// earlier one (ARJ over RAR over ZIP); 'n' for none.
unsigned char archivekindin(const std::string& prefix) {
    static const struct {
        const char* name;
        unsigned char kind;
    } archives[] = {{"pcx.zip", 'y'}, {"pcx.rar", 'r'}, {"pcx.arj", 'a'}};
    unsigned char kind = 'n';
    for (const auto& archive : archives)
        if (fileexists(prefix + archive.name)) kind = archive.kind;
    return kind;
}

std::string pictureinpcx(const std::string& game) { return picturefolder + "\\" + game + ".pcx"; }

// Unpacks the game's files from the archive (a DOS path without its
// extension) into pcx. True when this made the picture appear there, so
// that it is removed after the viewing. A picture already lying in pcx is
// the user's: the archive is then left alone and the picture stays.
bool unpackpicture(unsigned char kind, const std::string& archive, const std::string& game) {
    if (fileexists(pictureinpcx(game))) return false;
    setarchivecmds(kind);
    runarchiver(unpackmemberswords(archive + archiveextension(), picturefolder, game + ".*", true));
    deletefiles("*.unz");
    return fileexists(pictureinpcx(game));
}

void nopicture() {
    clearscreen(0);
    centretext(8, "No Picture Available", 15);
    centretext(12, "Press any key to return to KIRALO", 15);
    platform::waitkey();
}

void noresolution() {
    messagescreen({{8, "Can't find a resolution to display picture!", 6},
                   {12, "Press any key to return to KIRALO", 5}});
}

// Where the game's picture is, unpacked if need be; empty when nowhere.
std::string findpicture(const std::string& game, bool& unpacked) {
    unsigned char kind = archivekindin(picturefolder + "\\");
    if (kind != 'n') unpacked = unpackpicture(kind, picturefolder + "\\pcx", game);
    if (fileexists(pictureinpcx(game))) return pictureinpcx(game);

    std::string alternative = gamedb.feoptions.altpcxdir;
    if (alternative == "!none") return "";
    kind = archivekindin(alternative + "\\");
    std::string path = alternative + "\\" + game + ".pcx";
    if (kind != 'n') {
        unpacked = unpackpicture(kind, alternative + "\\pcx", game);
        path = pictureinpcx(game);
    }
    return fileexists(path) ? path : "";
}

// The kind's pictures in its folders of the first of the names that has
// any (an empty name has none); for snapshots its PCX picture first, as
// always. Sets classic to the PCX picture's path when one was found.
void findkind(const std::vector<std::string>& folders, const std::vector<std::string>& names, std::size_t kind,
              gamepictures& found, std::string& classic, bool& unpacked) {
    for (const std::string& name : names) {
        if (name.empty()) continue;
        std::size_t before = found.pictures.size();
        if (kind == snapshotkind) {
            classic = findpicture(name, unpacked);
            if (!classic.empty()) found.pictures.push_back({kind, classic});
        }
        findkindpictures(folders, name, kind, found);
        if (found.pictures.size() > before) return;
    }
}

// "Flyer 1/2", with the keys that step.
std::string caption(const gamepictures& found, std::size_t at) {
    std::size_t kind = found.pictures[at].kind, number = 0, total = 0;
    for (std::size_t i = 0; i < found.pictures.size(); ++i)
        if (found.pictures[i].kind == kind) {
            ++total;
            if (i <= at) ++number;
        }
    return std::string(picturekinds[kind].name) + " " + std::to_string(number) + "/" + std::to_string(total) +
           " - Left/Right: more pictures, other keys return";
}

// Shows the pictures from the first: Right steps to the next, Left to the
// one before (both round the ends), any other key returns.
void steppictures(const gamepictures& found) {
    std::size_t at = 0, count = found.pictures.size();
    for (;;) {
        platform::keypress pressed;
        int shown = showpcxcaptioned(found.pictures[at].path, gamedb.feoptions.unsafevidmodes, caption(found, at),
                                     pressed);
        if (shown == -1) return noresolution();
        if (pressed == platform::keypress(platform::scan::right)) at = (at + 1) % count;
        else if (pressed == platform::keypress(platform::scan::left)) at = (at + count - 1) % count;
        else return;
    }
}

}  // namespace

// A clone without a picture of its own shows its base game's.
void showpicture(int index) {
    if (index < 0 || index >= gamedb.count) return nopicture();
    const gamerecord& record = gamedb.records[index];
    std::string game = fieldtext(record.name);
    std::string base = isunset(record.base) ? "" : fieldtext(record.base);
    // A name that is not one file's name could reach outside the folders.
    if (!plainname(game)) game.clear();
    if (base == game || !plainname(base)) base.clear();
    if (game.empty() && base.empty()) return nopicture();
    gamepictures found;
    std::string classic;
    bool unpacked = false;
    std::vector<std::vector<std::string>> folders = kindfolders(index);
    for (std::size_t kind = 0; kind < picturekinds.size(); ++kind)
        findkind(folders[kind], {game, base}, kind, found, classic, unpacked);
    if (found.pictures.empty()) return nopicture();
    if (found.pictures.size() == 1) {
        if (showpcx(found.pictures[0].path, gamedb.feoptions.unsafevidmodes) == -1) noresolution();
    } else {
        steppictures(found);
    }
    if (unpacked) platform::removefile(classic);
}

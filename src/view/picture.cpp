// The screenshot of a game: found loose or in a picture archive in pcx or
// in the alternative picture folder, else among today's emulator's PNG
// snapshots; shown, and a copy unpacked for the viewing removed again.
#include <string>

#include "db/gamedb.h"
#include "launch/archiverrun.h"
#include "launch/archivers.h"
#include "launch/fieldtext.h"
#include "launch/launch.h"
#include "platform/system/files.h"
#include "platform/terminal/keyboard.h"
#include "screen/screen.h"
#include "view/snapshots.h"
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

// The game's own picture: a PCX picture as always, else a snapshot. True
// when one was found (and shown).
bool showpictureof(int index, const std::string& game) {
    // A name that is not one file's name could reach outside the folders.
    if (!plainname(game)) return false;
    int shown = 0;
    bool unpacked = false;
    std::string path = findpicture(game, unpacked);
    if (!path.empty()) {
        shown = showpcx(path, gamedb.feoptions.unsafevidmodes);
        if (unpacked) platform::removefile(pictureinpcx(game));
    } else {
        snapshot found;
        findsnapshot(index, game, found);
        if (found.path.empty()) return false;
        shown = showpcx(found.path, gamedb.feoptions.unsafevidmodes);
    }
    if (shown == -1) noresolution();
    return true;
}

}  // namespace

// A clone without a picture of its own shows its base game's.
void showpicture(int index) {
    if (index < 0 || index >= gamedb.count) return nopicture();
    const gamerecord& record = gamedb.records[index];
    if (showpictureof(index, fieldtext(record.name))) return;
    std::string base = isunset(record.base) ? "" : fieldtext(record.base);
    if (!base.empty() && base != fieldtext(record.name) && showpictureof(index, base)) return;
    nopicture();
}

// The kinds of picture today's emulator keeps beside its snapshots
// (titles, flyers, marquees, ...), each in the folders its ui.ini names.
#pragma once
#include <string>
#include <vector>

// A kind as the picture view names it, the ui.ini setting of its folders
// and the folders the emulator takes when ui.ini sets none.
struct picturekind {
    const char* name;
    const char* setting;
    const char* folders;
};

// In the order the picture view steps through them; the first is the
// snapshot, whose folders are the emulator's snapshot_directory.
extern const std::vector<picturekind> picturekinds;
constexpr std::size_t snapshotkind = 0;

// One picture found for a game: its kind (an index of picturekinds) and
// where it lies, loose or unpacked for the viewing.
struct foundpicture {
    std::size_t kind;
    std::string path;
};

// The pictures found for a game; copies unpacked from archives lie in a
// folder of its own, removed with the object.
class gamepictures {
public:
    gamepictures() = default;
    ~gamepictures();
    gamepictures(const gamepictures&) = delete;
    gamepictures& operator=(const gamepictures&) = delete;

    std::vector<foundpicture> pictures;
    std::string scratch;  // where archives were unpacked, or empty
};

// The folders of each kind, in the order of picturekinds, for the emulator
// of the game at index: for snapshots its snapshot_directory, for the
// other kinds what its ui.ini sets, else the kind's own folders. The
// emulator's settings are looked up once for all of them.
std::vector<std::vector<std::string>> kindfolders(int index);

// Adds the game's pictures of the kind: one from each of its folders (from
// kindfolders), in their order, and one from the alternative picture
// folder. A folder's picture is game.png, else game/0000.png (the first of
// its numbered ones), loose, else inside <folder>/<last name>.zip, else
// <folder>.zip. Snapshots look in snap first, then in the alternative
// picture folder, then in each of the folders; the other kinds in the
// folders, then in each one's last name below the alternative picture
// folder.
void findkindpictures(const std::vector<std::string>& folders, const std::string& game, std::size_t kind,
                      gamepictures& found);

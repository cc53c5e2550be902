// Today's emulator's snapshots: PNG pictures in snap/, in snap.zip, in the
// alternative picture folder and in the emulator's own snapshot folder.
#pragma once
#include <string>

// A snapshot found for a game; a copy unpacked from an archive lies in a
// folder of its own, removed with the object.
class snapshot {
public:
    snapshot() = default;
    ~snapshot();
    snapshot(const snapshot&) = delete;
    snapshot& operator=(const snapshot&) = delete;

    std::string path;     // empty when there is none
    std::string scratch;  // the folder an archive was unpacked into, or empty
};

// Looks, in this order, for game.png and then game/0000.png (the first
// of its numbered snapshots): loose in snap; inside snap/snap.zip, then
// snap.zip; in the alternative picture folder; in each folder of the
// emulator's snapshot_directory (the emulator of the game at index).
void findsnapshot(int index, const std::string& game, snapshot& found);

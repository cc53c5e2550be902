// The folders of the main folder that belong to the program and the
// emulator's files, never to one game: no game's working folder, presence
// check or auto-added set may take one of these names.
#pragma once
#include <array>
#include <string_view>

#include "platform/system/foldcase.h"

constexpr std::array<std::string_view, 11> ownfolders = {
    "roms", "samples", "hi", "cfg", "pcx", "settings",
    "nvram", "snap", "dats", "history", "hiscore",
};

// Is the name one of the program's own folders, in any letter case?
inline bool isownfolder(std::string_view name) {
    for (std::string_view folder : ownfolders)
        if (platform::samefolded(name, folder)) return true;
    return false;
}

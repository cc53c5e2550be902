// What the viewers ask of the game's emulator program.
#pragma once
#include <string>

// A setting of the emulator a game names (its -showconfig value, such as
// "inipath" or "snapshot_directory"); empty when the program or the
// setting is not known.
std::string emulatorsetting(int index, const std::string& name);

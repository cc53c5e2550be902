// The working folder of a run that unpacks into a folder of the main
// folder named after the game: only a folder the run makes itself is
// used, so that the clean-up removes nothing that was there before.
#pragma once
#include <string>

// Shows why the folder cannot be used and returns true when it is one of
// the program's own folders or a file or folder of that name (in any
// letter case) is already there. Changes nothing, but for a working folder
// that a killed run left (leftovers.h), which is removed and used again.
bool workfoldertaken(const std::string& workdir);

// Removes the working folder with everything the run put in it. False,
// after telling the user, when something stayed.
bool removeworkfolder(const std::string& workdir);

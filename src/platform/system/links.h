// Symbolic links that an archive brings: a file of ours is never reached
// through one, so they are found and removed before anything else is done.
#pragma once
#include <string_view>

namespace platform {

// Is the entry of that DOS path itself a symbolic link (to anything, or
// to nothing)?
bool islink(std::string_view dospath);

// Removes every symbolic link in the folder and in the folders below it
// (never following one). True when none is left.
bool removelinks(std::string_view dosfolder);

}  // namespace platform

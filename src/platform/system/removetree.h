// Removing a folder with everything in it, as a program that made the
// folder may: hidden entries, read-only files and folders, and folders of
// every depth. A link is removed itself; what it points at is never
// reached.
#pragma once
#include <string_view>

namespace platform {

// True when the folder (a DOS path) is gone. A file or link of that name
// is removed alone.
bool removetree(std::string_view dospath);

}  // namespace platform

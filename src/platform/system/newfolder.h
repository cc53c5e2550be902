// Folders made for one use only, with names no one else has.
#pragma once
#include <string>

namespace platform {

// A new empty folder, only this user's, named prefix and six more
// characters, in the folder parent (an absolute path). Its absolute path,
// or empty when it cannot be made. removetree takes it away again.
std::string maketempfolder(const std::string& parent, const std::string& prefix);

// The folder for such folders outside the main folder: $TMPDIR when it is
// an absolute path, else /tmp.
std::string systemtempfolder();

}  // namespace platform

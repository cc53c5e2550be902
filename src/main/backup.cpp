// The copy of kiralo.ini kept at every start, through the same safe
// replacement as every save: the new copy takes the place of the old one
// only once it is complete and on the disk (one flush), so a failure
// part-way (a full disk, a crash) never costs the earlier backup.
#include <optional>
#include <string>

#include "main/startup.h"
#include "platform/files.h"

void backupini(const char* source, const char* destination) {
    if (std::optional<std::string> bytes = platform::readfile(source)) platform::replacefile(destination, *bytes);
}

// The copy of kiralo.ini kept at every start, through the same safe
// replacement as every save: the new copy takes the place of the old one
// only once it is complete and on the disk (one flush), so a failure
// part-way (a full disk, a crash) never costs the earlier backup.
#include <optional>
#include <string>

#include "main/startup.h"
#include "platform/files.h"

// Most starts follow a start without a save in between: the backup made
// then is already the copy, and writing it again would only cost a flush.
std::optional<std::string> backupini(const char* source, const char* destination) {
    std::optional<std::string> bytes = platform::readfile(source);
    if (bytes && !platform::holdsbytes(destination, *bytes)) platform::replacefile(destination, *bytes);
    return bytes;
}

// The copy of kiralo.ini kept at every start, through the same safe
// replacement as every save, so a failure part-way (a full disk, a crash)
// never costs the earlier backup.
#include <string_view>

#include "main/startup.h"
#include "platform/system/files.h"
#include "platform/system/links.h"

void backupini(std::string_view bytes, const char* destination) {
    // Most starts follow a start without a save in between: the backup made
    // then is already the copy, and writing it again would only cost a flush.
    // A link in the backup's place is replaced by the copy, never written
    // through.
    if (platform::islink(destination) || !platform::holdsbytes(destination, bytes))
        platform::replacefile(destination, bytes, platform::links::replace);
}

// The copy of kiralo.ini kept at every start, through the same safe
// replacement as every save: the new copy takes the place of the old one
// only once it is complete and on the disk (one flush), so a failure
// part-way (a full disk, a crash) never costs the earlier backup. The
// copy is compared and made on a thread of its own while the program reads
// the same bytes; the start waits for it before the first screen, and
// every way out of the start waits for it too.
#include <optional>
#include <string>
#include <string_view>

#include "main/startup.h"
#include "platform/background.h"
#include "platform/files.h"

namespace {

startbackup* pending = nullptr;

// Most starts follow a start without a save in between: the backup made
// then is already the copy, and writing it again would only cost a flush.
void keepcopy(const std::string& destination, std::string_view bytes) {
    if (!platform::holdsbytes(destination, bytes)) platform::replacefile(destination, bytes);
}

}  // namespace

startbackup::startbackup(const char* source, const char* destination) : source(platform::readfile(source)) {
    if (!this->source) return;
    std::string_view bytes = *this->source;
    making = platform::inbackground([copy = std::string(destination), bytes] { keepcopy(copy, bytes); });
    if (making.valid()) pending = this;
    else keepcopy(destination, bytes);  // without a thread, at once
}

startbackup::~startbackup() { finish(); }

void startbackup::finish() {
    if (making.valid()) making.get();
    if (pending == this) pending = nullptr;
}

void finishbackup() {
    if (pending) pending->finish();
}

// A file kept as it is before something takes its place: the damaged
// current file before the conversion, the damaged or torn file before the
// backup or the complete new file of a save takes its place.
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "db/inifile.h"
#include "platform/system/files.h"
#include "platform/system/foldcase.h"

namespace {

// The first of kiralo.001 to kiralo.999 that is free or already holds these
// very bytes (a prompt may be answered again); empty when none is. A link
// to nothing counts as free: it is replaced, not written through.
std::string keptname(std::string_view bytes) {
    for (int n = 1; n <= 999; ++n) {
        char name[16];
        std::snprintf(name, sizeof name, "kiralo.%03d", n);
        if (!platform::exists(name)) return name;
        std::optional<std::string> there = platform::readfile(name);
        if (there && *there == bytes) return name;
    }
    return "";
}

}  // namespace

std::optional<std::string> keepasitis(std::string_view bytes) {
    std::string name = keptname(bytes);
    if (name.empty()) return std::nullopt;
    if (!platform::exists(name) && !platform::replacefile(name, bytes, platform::links::replace)) return std::nullopt;
    for (char& c : name) c = platform::upperletter(c);
    return name;
}

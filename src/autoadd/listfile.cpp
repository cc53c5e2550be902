// Reading the emulator's -listfull output: the header, then one game per
// line, its short name, blanks and its description in double quotes.
#include <cstdio>
#include <string>

#include "autoadd/autoadd.h"
#include "platform/cp437.h"
#include "platform/foldcase.h"

namespace {

// Longer names are skipped by the walk, so there is no need to keep more of
// them than this; a damaged list cannot make the entry grow without bound.
constexpr std::size_t namekept = 16;
constexpr std::size_t descriptionkept = 38;
// Enough bytes for the characters kept, each up to four bytes in UTF-8.
constexpr std::size_t descriptionread = descriptionkept * 4;

}  // namespace

bool skipheader(std::FILE* list) {
    int colons = 0;
    while (colons < 2) {
        int c = std::getc(list);
        if (c == EOF) return false;
        if (c == ':') ++colons;
    }
    return true;
}

listentry readlistentry(std::FILE* list) {
    listentry done{"!done", ""};
    int c = std::getc(list);
    while (c != EOF && c <= 32) c = std::getc(list);
    if (c == EOF) return done;

    listentry entry;
    while (c != EOF && c > 32) {
        if (entry.name.size() < namekept) entry.name += platform::foldletter(static_cast<char>(c));
        c = std::getc(list);
    }
    if (c == EOF) return done;

    do c = std::getc(list);
    while (c != EOF && c != '"');
    if (c == EOF) return done;

    std::string description;
    for (c = std::getc(list); c != EOF && c != '"'; c = std::getc(list)) {
        // A control byte (a line end inside an unclosed quote) would break
        // the title's line in the database file: it becomes a blank.
        char d = c < 32 ? ' ' : static_cast<char>(c);
        if (description.size() < descriptionread) description += d;
    }
    if (c == EOF) return done;
    // Current emulators write their descriptions in UTF-8; the titles are
    // kept in the code page.
    entry.description = platform::utf8tocp437(description).substr(0, descriptionkept);
    if (!entry.description.empty()) entry.description[0] = platform::upperletter(entry.description[0]);
    return entry;
}

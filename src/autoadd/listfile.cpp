// Reading the emulator's -listfull output: the header, then one game per
// line, its short name, blanks and its description in double quotes.
#include <cstdio>
#include <string>

#include "autoadd/autoadd.h"
#include "platform/terminal/cp437.h"
#include "platform/system/foldcase.h"

namespace {

// A name longer than a record holds is skipped by the walk; one letter
// more than that is enough to see it is longer, and a damaged list cannot
// make the entry grow without bound.
constexpr std::size_t namekept = longestsetname + 1;
// The description is kept whole, as far as a title holds.
constexpr std::size_t descriptionkept = sizeof gamerecord::title - 1;
// Enough bytes for the characters kept, each up to four bytes in UTF-8.
constexpr std::size_t descriptionread = descriptionkept * 4;

// A control byte (a line end inside an unclosed quote) would break the
// title's line in the database file: it becomes a blank.
char blankforcontrol(int c) { return c < 32 ? ' ' : static_cast<char>(c); }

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

    // The description ends at the last quote of its line, so that quotes
    // inside it ("Chess Challenger "10"") stay part of it. A line without
    // a closing quote goes on to the next quote, as the old lists were read.
    std::string description;
    std::size_t lastquote = std::string::npos;
    std::size_t length = 0;
    for (c = std::getc(list); c != EOF && c != '\n'; c = std::getc(list), ++length) {
        if (c == '"') lastquote = length;
        if (description.size() < descriptionread) description += blankforcontrol(c);
    }
    if (lastquote != std::string::npos) {
        if (lastquote < description.size()) description.resize(lastquote);
    } else {
        if (c == EOF) return done;
        for (; c != EOF && c != '"'; c = std::getc(list))
            if (description.size() < descriptionread) description += blankforcontrol(c);
        if (c == EOF) return done;
    }
    // Current emulators write their descriptions in UTF-8; the titles are
    // kept in the code page.
    entry.description = platform::utf8tocp437(description).substr(0, descriptionkept);
    if (!entry.description.empty()) entry.description[0] = platform::upperletter(entry.description[0]);
    return entry;
}

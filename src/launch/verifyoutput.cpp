/*
 * Turns the emulator's verification output, arriving in pieces of any size, into one result per
 * set. Pieces are joined into lines, and each line is sorted by its shape into a file at fault, a
 * set's result or the closing summary. Faults gather under the current set until its result line
 * comes, which takes them along and clears them. The output must therefore be fed in order, and
 * finish called after the last piece; finished results wait until takesets fetches them.
 */
#include "launch/verifyoutput.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "platform/system/foldcase.h"

namespace {

// The longest set or file name kept; a damaged line cannot make one grow.
constexpr std::size_t longestname = 64;

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
    return text;
}

bool startswith(std::string_view text, std::string_view start) { return text.substr(0, start.size()) == start; }

bool endswith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// A set name as the emulator writes it: letters, digits and '_', never
// empty.
bool setname(std::string_view name) {
    if (name.empty() || name.size() > longestname) return false;
    for (char c : name) {
        bool fits = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
        if (!fits) return false;
    }
    return true;
}

// The number at the start of the text, or -1.
long long leadingnumber(std::string_view text) {
    long long value = -1;
    auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Text without a number leaves -1, and so does a number too large for the type. A minus sign
    // is accepted, so callers test for any value below zero.
    return problem == std::errc() && end != text.data() ? value : -1;
}

// The file's expected size from its "(4096 bytes)" after the name; the
// name alone is left in file.
long long takesize(std::string_view& file) {
    if (!endswith(file, " bytes)")) return -1;
    // The last " (" is taken, so brackets within the name stay: "pacman.6e (4096 bytes)" returns
    // 4096 and leaves "pacman.6e".
    std::size_t open = file.rfind(" (");
    if (open == std::string_view::npos) return -1;
    long long size = leadingnumber(file.substr(open + 2));
    file = file.substr(0, open);
    return size;
}

// What the emulator says of a file, in this program's words.
std::string whatiswrong(std::string_view status, long long expected) {
    std::string words;
    bool nodump = false;
    // This remark can follow another status, so it is cut off first and added again at the end:
    // "NOT FOUND - NO GOOD DUMP KNOWN" becomes "missing, no good dump known". Standing alone it
    // has no dash before it here and is handled by its own branch below.
    if (std::size_t at = status.find(" - NO GOOD DUMP KNOWN"); at != std::string_view::npos) {
        nodump = true;
        status = status.substr(0, at);
    }
    if (startswith(status, "NOT FOUND")) {
        words = "missing";
        // Nine is the length of "NOT FOUND". What follows in brackets names another set: "NOT
        // FOUND (puckman)" gives "missing (a file of puckman)".
        std::string_view owner = trimmed(status.substr(9));
        if (owner.size() > 2 && owner.front() == '(' && owner.back() == ')')
            words += " (a file of " + std::string(owner.substr(1, std::min(owner.size() - 2, longestname))) + ")";
    } else if (startswith(status, "INCORRECT LENGTH")) {
        // Seventeen skips "INCORRECT LENGTH" and the one character after it. The minimum matters
        // when the line was cut right after the words, because substr throws for a start beyond
        // the end.
        long long had = leadingnumber(trimmed(status.substr(std::min(status.size(), std::size_t{17}))));
        words = "wrong length";
        if (had >= 0 && expected >= 0)
            words += " (" + std::to_string(had) + " bytes, " + std::to_string(expected) + " expected)";
    } else if (startswith(status, "INCORRECT CHECKSUM")) {
        words = "wrong checksum";
    } else if (startswith(status, "NEEDS REDUMP")) {
        words = "a bad dump, to be dumped again";
    } else if (status == "NO GOOD DUMP KNOWN") {
        return "no good dump known";
    } else {
        // A status not known here is still shown, shortened and case-folded, rather than lost.
        words = platform::folded(status.substr(0, longestname));
    }
    if (nodump) words += ", no good dump known";
    return words;
}

romstate resultword(std::string_view word) {
    // The words must match exactly; anything else gives unchecked, which readresult takes as a
    // line that is no result.
    if (word == "is good") return romstate::good;
    if (word == "is best available") return romstate::bestavailable;
    if (word == "is bad") return romstate::bad;
    return romstate::unchecked;
}

}  // namespace

void verifyreader::take(std::string_view bytes) {
    while (!bytes.empty()) {
        std::size_t end = bytes.find('\n');
        std::string_view piece = bytes.substr(0, end);
        if (!cutting) {
            // The partial line never grows beyond longestverifyline, so this cannot wrap below
            // zero. Once a piece exceeds the room, cutting drops all further bytes up to the line
            // end, also those of later calls.
            std::size_t room = longestverifyline - partial.size();
            partial.append(piece.substr(0, room));
            if (piece.size() > room) cutting = true;
        }
        if (end == std::string_view::npos) return;
        // The line is read as a view into partial, so partial may be cleared only afterwards.
        readline(partial);
        partial.clear();
        cutting = false;
        bytes.remove_prefix(end + 1);
    }
}

void verifyreader::finish() {
    if (!partial.empty()) readline(partial);
    partial.clear();
    cutting = false;
}

// The exchange leaves an empty list behind, so each result is handed out once.
std::vector<verifiedset> verifyreader::takesets() { return std::exchange(sets, {}); }

void verifyreader::readline(std::string_view line) {
    line = trimmed(line);
    if (startswith(line, "romset ")) return readresult(line.substr(7));
    if (endswith(line, " were OK.")) return readsummary(line);
    // "pacman      : pacman.6e (4096 bytes) - NOT FOUND"; the lines of
    // expected and found checksums under a file have no set before a colon.
    std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) return;
    std::string_view set = trimmed(line.substr(0, colon));
    // Capitals or blanks before the colon show that the line names no set.
    if (!setname(set)) return;
    readfileline(set, trimmed(line.substr(colon + 1)));
}

void verifyreader::readfileline(std::string_view set, std::string_view rest) {
    std::size_t dash = rest.find(" - ");
    if (dash == std::string_view::npos) return;
    // A new name discards the faults of a set whose result never came, so they cannot end up under
    // the next one.
    if (set != current) {
        current = std::string(set);
        faults.clear();
        faultcount = 0;
    }
    std::string_view file = trimmed(rest.substr(0, dash));
    long long expected = takesize(file);
    if (file.empty()) return;
    addfault(std::string(file.substr(0, longestname)) + ": " + whatiswrong(trimmed(rest.substr(dash + 3)), expected));
}

void verifyreader::addfault(std::string text) {
    // Counting goes on past the limit so that readresult can tell the rest: 70 faults keep 64
    // lines and add "and 6 more files".
    ++faultcount;
    if (faultcount > mostfaults) return;
    if (!faults.empty()) faults += '\n';
    faults += text;
}

void verifyreader::readresult(std::string_view rest) {
    verifiedset result;
    if (!rest.empty() && rest.front() == '"') {
        std::size_t close = rest.find('"', 1);
        if (close == std::string_view::npos || !startswith(rest.substr(close + 1), " not found")) return;
        std::string_view name = rest.substr(1, close - 1);
        if (!setname(name)) return;
        result.name = std::string(name);
        result.state = romstate::bad;
        result.faults = nofileofset;
    } else {
        std::size_t space = rest.find(' ');
        if (space == std::string_view::npos) return;
        std::string_view name = rest.substr(0, space);
        std::string_view after = rest.substr(space + 1);
        if (!setname(name)) return;
        if (!after.empty() && after.front() == '[') {
            // For "pacman [puckman] is good" this cuts out "puckman" and leaves "is good" for
            // resultword.
            std::size_t close = after.find("] ");
            if (close == std::string_view::npos || !setname(after.substr(1, close - 1))) return;
            result.parent = std::string(after.substr(1, close - 1));
            after = after.substr(close + 2);
        }
        result.state = resultword(after);
        // Leaving here, before the reset below, keeps the faults gathered so far.
        if (result.state == romstate::unchecked) return;
        result.name = std::string(name);
        // A set without file lines of its own finds another name here and gets no faults.
        if (name == current) {
            if (faultcount > mostfaults) faults += "\nand " + std::to_string(faultcount - mostfaults) + " more files";
            result.faults = std::move(faults);
        }
    }
    current = result.name;
    faults.clear();
    faultcount = 0;
    sets.push_back(std::move(result));
}

void verifyreader::readsummary(std::string_view line) {
    std::size_t words = line.find(" romsets found, ");
    if (words == std::string_view::npos) return;
    // The line reads like "120 romsets found, 118 were OK."; 16 is the length of the words between
    // the numbers. The upper bound keeps both within an int, and a line that fails the test
    // changes neither count, so ended() does not turn true by it.
    long long total = leadingnumber(line);
    long long good = leadingnumber(line.substr(words + 16));
    if (total < 0 || good < 0 || total > 100000000 || good > total) return;
    found = static_cast<int>(total);
    ok = static_cast<int>(good);
}

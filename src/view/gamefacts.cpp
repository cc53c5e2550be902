/*
 * Builds the fact lines of a set in code page 437. factlines takes the groups in screen order; a
 * helper for each turns the facts into labelled pieces and leaves out what is unknown. addrows
 * then converts the pieces, has fitpieces lay them out within the screen width and appends the
 * rows. An empty group adds no row, so the helpers need no placeholders. The functions keep no
 * state between calls.
 */
#include "view/gamefacts.h"

#include <string_view>

#include "db/setfacts.h"
#include "screen/textrows.h"
#include "view/doctext.h"

namespace {

constexpr std::size_t screenwidth = 80;
constexpr std::string_view factgap = "   ";

using pieces = std::vector<std::string>;

}  // namespace

// The emulator's own menu calls a preliminary driver "not working".
const char* statusword(setstatus status) {
    switch (status) {
        case setstatus::good: return "working";
        case setstatus::imperfect: return "imperfect";
        case setstatus::preliminary: return "not working";
        // Unknown falls out to the null below, on which status() leaves the whole piece out.
        case setstatus::unknown: break;
    }
    return nullptr;
}

namespace {

const char* romword(romstate state) {
    switch (state) {
        case romstate::good: return "good";
        case romstate::bestavailable: return "best available";
        case romstate::bad: return "bad";
        case romstate::unchecked: break;
    }
    return nullptr;
}

// An empty value adds nothing, so no label stands alone. The text helpers below rely on this and
// return an empty string for what is unknown.
void addlabelled(pieces& out, const char* label, const std::string& value) {
    if (!value.empty()) out.push_back(std::string(label) + value);
}

std::string joined(const pieces& words, std::string_view gap) {
    std::string text;
    for (const std::string& word : words) text.append(text.empty() ? "" : gap).append(word);
    return text;
}

// "joy,dial" with 2 buttons: "joy, dial, 2 buttons".
std::string controlstext(const setfacts& facts) {
    pieces words;
    // A view that shrinks from the front as types are taken; the words are copied out of it. Empty
    // parts are skipped, so "joy,,dial" gives "joy, dial".
    std::string_view types = facts.controls;
    while (!types.empty()) {
        std::size_t comma = types.find(',');
        std::string_view type = types.substr(0, comma);
        if (!type.empty()) words.emplace_back(type);
        types = comma == std::string_view::npos ? std::string_view() : types.substr(comma + 1);
    }
    if (facts.buttons > 0)
        words.push_back(std::to_string(facts.buttons) + (facts.buttons == 1 ? " button" : " buttons"));
    return joined(words, ", ");
}

// With 2 players and nplayers "2P sim" this gives "2 (2P sim)"; with just one of them known, that
// one stands alone. A count of 0 is unknown.
std::string playerstext(const setfacts& facts) {
    std::string count = facts.players > 0 ? std::to_string(facts.players) : "";
    if (facts.nplayers.empty()) return count;
    return count.empty() ? facts.nplayers : count + " (" + facts.nplayers + ")";
}

std::string genretext(const setfacts& facts) {
    if (!facts.mature) return facts.genre;
    // The mark is shown even when the genre is not known.
    return facts.genre.empty() ? "(mature)" : facts.genre + " (mature)";
}

std::string kindtext(const setfacts& facts) {
    pieces kinds;
    if (facts.bios) kinds.push_back("BIOS");
    if (facts.device) kinds.push_back("device");
    if (facts.mechanical) kinds.push_back("mechanical");
    if (facts.needschd) kinds.push_back("needs a CHD");
    if (facts.noromfiles) kinds.push_back("needs no ROM files");
    return joined(kinds, ", ");
}

pieces origin(const setfacts& facts) {
    pieces out;
    addlabelled(out, "Year: ", facts.year);
    addlabelled(out, "Manufacturer: ", facts.manufacturer);
    addlabelled(out, "Parent: ", facts.cloneof);
    return out;
}

pieces play(const setfacts& facts) {
    pieces out;
    addlabelled(out, "Genre: ", genretext(facts));
    addlabelled(out, "Players: ", playerstext(facts));
    addlabelled(out, "Controls: ", controlstext(facts));
    // A negative rotate means unknown, while 0 is a real value, so the test must include it.
    if (facts.rotate >= 0) out.push_back(facts.vertical() ? "Screen: vertical" : "Screen: horizontal");
    return out;
}

pieces status(const setfacts& facts) {
    pieces out;
    if (const char* word = statusword(facts.driver)) out.push_back(std::string("Driver: ") + word);
    if (const char* word = statusword(facts.emulation)) out.push_back(std::string("Emulation: ") + word);
    addlabelled(out, "Set: ", kindtext(facts));
    return out;
}

// "ROMs: bad - a.rom: NOT FOUND; b.rom: NOT FOUND": the files at fault
// after the result, in the check's own words.
pieces romcheckpieces(const romcheck& roms) {
    const char* word = romword(roms.state);
    // An unchecked set gives no pieces, whatever its faults hold.
    if (!word) return {};
    pieces out = {std::string("ROMs: ") + word};
    std::string_view faults = roms.faults;
    bool first = true;
    while (!faults.empty()) {
        std::size_t end = faults.find('\n');
        std::string_view fault = faults.substr(0, end);
        if (!fault.empty()) {
            // The first fault joins the result's own piece after " - ". Each later one is a piece
            // of its own, so that the "; " given by factlines falls between faults only.
            if (first) out.back().append(" - ").append(fault);
            else out.emplace_back(fault);
            first = false;
        }
        faults = end == std::string_view::npos ? std::string_view() : faults.substr(end + 1);
    }
    return out;
}

// The group is taken by value, as its pieces are rewritten here before fitting.
void addrows(std::vector<std::string>& lines, pieces group, std::string_view gap) {
    if (group.empty()) return;
    for (std::string& piece : group) {
        // Conversion comes before fitting, since a piece's length in bytes is then its width on
        // the screen.
        piece = nearestcp437(piece);
        // nearestcp437 keeps line ends, which would otherwise break up a row.
        for (char& c : piece)
            if (c == '\r' || c == '\n') c = ' ';
    }
    for (std::string& row : fitpieces(group, screenwidth, gap)) lines.push_back(std::move(row));
}

}  // namespace

std::vector<std::string> factlines(const setfacts& facts) {
    std::vector<std::string> lines;
    // Without this test an empty description would still make a group of one empty piece, which
    // addrows does not take for an empty group.
    if (!facts.description.empty()) addrows(lines, {facts.description}, factgap);
    addrows(lines, origin(facts), factgap);
    addrows(lines, play(facts), factgap);
    addrows(lines, status(facts), factgap);
    addrows(lines, romcheckpieces(facts.roms), "; ");
    return lines;
}

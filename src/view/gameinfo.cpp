// The game information screen: the game's line of the emulator's table of
// supported games and its block of instructions, from gamelist.txt or else
// readme.txt; today's history files where those know nothing of the game;
// above it all, the facts of the emulator's list about the set.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "db/gamedb.h"
#include "db/owngames.h"
#include "db/romchecks.h"
#include "db/setfacts.h"
#include "launch/fieldtext.h"
#include "launch/launch.h"
#include "platform/terminal/cp437.h"
#include "platform/system/files.h"
#include "platform/system/foldcase.h"
#include "platform/terminal/keyboard.h"
#include "screen/screen.h"
#include "view/emulatorsetting.h"
#include "view/gamefacts.h"
#include "view/history.h"
#include "view/played.h"
#include "view/textfile.h"
#include "view/view.h"

std::string infolines[24];

namespace {

constexpr int lastrow = 23;
constexpr int firstinstruction = 4;
const char* const notable = "No Table entry for this game.";
const char* const noinstructions = "No instructions available.";
const char* const tableheader =
    "| Game Name            |Playable| Colors | Sound  |Hi Save |Cocktail|   Name   |";

// The name column of a table line: after the seventh '|' and the one
// blank before the name, up to the next blank or '|'. Empty when the line
// has no seventh '|'.
std::string namecolumn(const std::string& line) {
    int bars = 0;
    std::size_t at = 0;
    for (; at < line.size() && bars < 7; ++at)
        if (line[at] == '|') ++bars;
    if (bars < 7) return "";
    ++at;  // the blank before the name
    std::size_t end = at;
    while (end < line.size() && line[end] != ' ' && line[end] != '|') ++end;
    return at < end ? line.substr(at, end - at) : "";
}

// A title line shows the game's title and then its set name as ("name").
bool hastitlemark(const std::string& line) { return findtext(line, "(\"") >= 0; }

bool blockstarts(const std::string& last, const std::string& next) {
    return hastitlemark(last) && findtext(next, "===") >= 0;
}

bool acknowledgementsstart(const std::string& last, const std::string& next) {
    return findtext(last, "Ackn") >= 0 && findtext(next, "---") >= 0;
}

// The set name of a title line: after its first title mark up to the next
// double quote.
std::string titlename(const std::string& line) {
    std::size_t from = static_cast<std::size_t>(findtext(line, "(\"")) + 2;
    std::size_t end = line.find('"', from);
    return line.substr(from, end == std::string::npos ? std::string::npos : end - from);
}

bool blockisgame(const std::string* lines, int first, int end, const std::string& name) {
    if (name.empty()) return false;
    for (int i = first; i < end; ++i)
        if (hastitlemark(lines[i]) && platform::folded(titlename(lines[i])) == name) return true;
    return false;
}

void emptylines(std::string* lines, int first) {
    for (int i = first; i <= lastrow; ++i) lines[i].clear();
}

struct fileclose {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// The game's plays stand above the problem.
void showproblem(const char* problem, const std::string& name) {
    std::string played = name.empty() ? "" : playedline(name);
    messagescreen({{6, played, 5}, {8, problem, 6}, {10, "Game instructions not available.", 5}});
}

}  // namespace

void findtableentry(std::FILE* file, const char* name, std::string& line) {
    // The whole line is searched: a name longer than the table's column of
    // ten runs past the 80 characters a line shows.
    while (readwholeline(file, line)) {
        if (line.empty() || line[0] != '|') continue;
        std::string column = namecolumn(line);
        if (column.empty() || platform::folded(column) != name) continue;
        if (line.size() > 80) line.resize(80);
        return;
    }
    line = notable;
}

void findinstructions(std::FILE* file, const char* name, std::string* lines, int first) {
    // A window of two lines slides down the file.
    std::string last, next;
    bool more = readdocline(file, next);
    auto advance = [&] {
        last = next;
        more = readdocline(file, next);
    };
    if (more) advance();
    while (more) {
        if (!blockstarts(last, next)) {
            advance();
            continue;
        }
        int n = first;
        lines[n++] = last;
        advance();
        while (more && n <= lastrow && !blockstarts(last, next) && !acknowledgementsstart(last, next)) {
            lines[n++] = last;
            advance();
        }
        // A block that runs to the end of the file keeps the file's last line.
        if (!more && n <= lastrow) lines[n++] = last;

        if (blockisgame(lines, first, n, name)) return;
        emptylines(lines, first);
        // The two lines that ended the block may start the next one.
    }
    emptylines(lines, first);
    lines[first] = noinstructions;
}

namespace {

// Fills infolines from the open file for the game; true when the file
// holds its table line or its block of instructions.
bool fillinfolines(std::FILE* file, const char* name) {
    for (std::string& line : infolines) line.clear();
    infolines[0] = tableheader;
    infolines[1] = std::string(80, '=');
    std::rewind(file);
    findtableentry(file, name, infolines[2]);
    std::rewind(file);
    findinstructions(file, name, infolines, firstinstruction);
    return infolines[2] != notable || infolines[firstinstruction] != noinstructions;
}

// Once the game was played, its plays stand on the empty line under the
// table line, which a terminal of 24 rows leaves out; a game never played
// shows the screen as it always was.
void showinfolines(const std::string& played) {
    setsparerow(3);  // the empty line under the table line
    clearscreen(schemeattr(3));
    // The documentation may be written in UTF-8; the screen shows the code page.
    for (int row = 0; row <= lastrow; ++row)
        puttext(0, static_cast<u8>(row), platform::utf8tocp437(infolines[row]), schemeattr(3));
    if (infolines[3].empty()) puttext(0, 3, played, schemeattr(3));
    puttext(0, 24, "Press any key to return to KIRALO", 33, schemeattr(4));
    platform::waitkey();
}

}  // namespace

namespace {

// What F5 found of a game's documentation.
struct documentation {
    enum class form : std::uint8_t { infolines, pages, problem };
    form shown = form::problem;
    std::vector<std::string> pages;  // the history files' lines
    const char* problem = nullptr;
};

documentation problem(const char* text) { return {documentation::form::problem, {}, text}; }
documentation oninfolines() { return {documentation::form::infolines, {}, nullptr}; }

// gamelist.txt (or readme.txt) when it knows the game or its base game;
// else today's history files; else the old screen of gamelist.txt.
documentation finddocumentation(int index, const std::string& name) {
    const char* path = nullptr;
    if (fileexists("gamelist.txt")) path = "gamelist.txt";
    else if (fileexists("readme.txt")) path = "readme.txt";
    std::unique_ptr<std::FILE, fileclose> file(path ? platform::openfile(path, "rb") : nullptr);
    if (path && !file) return problem("Can't open GAMELIST.TXT/README.TXT!");
    bool known = index >= 0 && index < gamedb.count;
    std::string base = known && !isunset(gamedb.records[index].base) ? fieldtext(gamedb.records[index].base) : "";
    if (base == name) base.clear();

    if (file) {
        if (fillinfolines(file.get(), name.c_str())) return oninfolines();
        if (!base.empty() && fillinfolines(file.get(), base.c_str())) return oninfolines();
    }
    std::vector<std::string> folders = historyfolders(emulatorsetting(index, "inipath"));
    std::vector<std::string> history = historylines(folders, {name, base});
    if (!history.empty()) return {documentation::form::pages, std::move(history), nullptr};
    if (file) {
        fillinfolines(file.get(), name.c_str());
        return oninfolines();
    }
    if (havehistoryfiles(folders)) return problem("HISTORY.XML/HISTORY.DAT has no entry for this game.");
    return problem("GAMELIST.TXT/README.TXT does not exist!");
}

// The game's plays stand above its history pages and its problem.
void show(const documentation& doc, const std::string& name) {
    switch (doc.shown) {
        case documentation::form::infolines:
            return showinfolines(owngames.plays(name) > 0 ? playedline(name) : std::string());
        case documentation::form::pages: {
            std::vector<std::string> lines = {playedline(name), ""};
            lines.insert(lines.end(), doc.pages.begin(), doc.pages.end());
            return showdocpages(lines);
        }
        case documentation::form::problem: return showproblem(doc.problem, name);
    }
}

// The documentation as lines under the facts.
std::vector<std::string> documentationlines(const documentation& doc) {
    switch (doc.shown) {
        case documentation::form::infolines: {
            std::vector<std::string> lines;
            for (const std::string& line : infolines) lines.push_back(platform::utf8tocp437(line));
            while (!lines.empty() && lines.back().empty()) lines.pop_back();
            return lines;
        }
        case documentation::form::pages: return doc.pages;
        case documentation::form::problem: break;
    }
    return {doc.problem, "Game instructions not available."};
}

// The game's plays, the set's facts, an empty line, then its
// documentation, in pages. A set of which nothing is known shows only its
// documentation.
void showwithfacts(const setfacts& facts, const documentation& doc, const std::string& name) {
    // A result whose archive changed since the check no longer holds.
    setfacts shown = facts;
    if (romstampof(facts.name, facts.cloneof) != romstamp{facts.roms.size, facts.roms.time}) shown.roms = {};
    std::vector<std::string> facttext = factlines(shown);
    if (facttext.empty()) return show(doc, name);
    std::vector<std::string> lines = {playedline(name)};
    for (std::string& line : facttext) lines.push_back(std::move(line));
    lines.emplace_back();
    for (std::string& line : documentationlines(doc)) lines.push_back(std::move(line));
    showdocpages(lines);
}

}  // namespace

// Above the documentation, what the set is, when the emulator's list
// knows it.
void showgameinfo(int index) {
    bool known = index >= 0 && index < gamedb.count;
    std::string name = known ? fieldtext(gamedb.records[index].name) : "";
    documentation doc = finddocumentation(index, name);
    const setfacts* facts = name.empty() ? nullptr : std::as_const(setfactsdb).find(platform::folded(name));
    if (facts) showwithfacts(*facts, doc, name);
    else show(doc, name);
}

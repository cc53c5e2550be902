// The game information screen: the game's line of the emulator's table of
// supported games and its block of instructions, from gamelist.txt or else
// readme.txt; today's history files where those know nothing of the game.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "db/gamedb.h"
#include "launch/fieldtext.h"
#include "launch/launch.h"
#include "platform/terminal/cp437.h"
#include "platform/system/files.h"
#include "platform/system/foldcase.h"
#include "platform/terminal/keyboard.h"
#include "screen/screen.h"
#include "view/emulatorsetting.h"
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
void showproblem(const char* problem, const std::string& name = "") {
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

void showinfolines() {
    setsparerow(3);  // the empty line under the table line
    clearscreen(schemeattr(3));
    // The documentation may be written in UTF-8; the screen shows the code page.
    for (int row = 0; row <= lastrow; ++row)
        puttext(0, static_cast<u8>(row), platform::utf8tocp437(infolines[row]), schemeattr(3));
    puttext(0, 24, "Press any key to return to KIRALO", 33, schemeattr(4));
    platform::waitkey();
}

}  // namespace

// gamelist.txt (or readme.txt) when it knows the game or its base game;
// else today's history files; else the old screen of gamelist.txt.
void showgameinfo(int index) {
    const char* path = nullptr;
    if (fileexists("gamelist.txt")) path = "gamelist.txt";
    else if (fileexists("readme.txt")) path = "readme.txt";
    std::unique_ptr<std::FILE, fileclose> file(path ? platform::openfile(path, "rb") : nullptr);
    if (path && !file) {
        showproblem("Can't open GAMELIST.TXT/README.TXT!");
        return;
    }
    bool known = index >= 0 && index < gamedb.count;
    std::string name = known ? fieldtext(gamedb.records[index].name) : "";
    std::string base = known && !isunset(gamedb.records[index].base) ? fieldtext(gamedb.records[index].base) : "";
    if (base == name) base.clear();

    if (file) {
        if (fillinfolines(file.get(), name.c_str())) return showinfolines();
        if (!base.empty() && fillinfolines(file.get(), base.c_str())) return showinfolines();
    }
    std::vector<std::string> folders = historyfolders(emulatorsetting(index, "inipath"));
    std::vector<std::string> history = historylines(folders, {name, base});
    if (!history.empty()) {
        history.insert(history.begin(), {playedline(name), ""});
        return showdocpages(history);
    }
    if (file) {
        fillinfolines(file.get(), name.c_str());
        return showinfolines();
    }
    if (havehistoryfiles(folders)) showproblem("HISTORY.XML/HISTORY.DAT has no entry for this game.", name);
    else showproblem("GAMELIST.TXT/README.TXT does not exist!", name);
}

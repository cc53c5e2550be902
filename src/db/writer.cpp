// The writer of kiralo.ini: the games in list order, then the default
// record, then the settings record. The whole file is built in memory and
// handed to the file services, which put it in place of the old file only
// once it is completely on the disk; a failed save leaves the old file as
// it was.
#include <algorithm>
#include <string>

#include "db/gamedb.h"
#include "db/inifile.h"
#include "db/inifileparts.h"
#include "platform/files.h"
#include "screen/screen.h"

namespace {

constexpr const char* crlf = "\r\n";
constexpr const char* codesend = "xxxxx\r\n\r\n";

template <std::size_t N>
void addline(std::string& out, unsigned char marker, const char (&field)[N]) {
    out += static_cast<char>(marker);
    out.append(field, std::find(field, field + N, '\0'));
    out += crlf;
}

// An 'x' would end the option line on the next load.
char safecode(unsigned char code, unsigned char fallback) {
    return static_cast<char>(code == endofcodes ? fallback : code);
}

void addcodes(std::string& out, const gameoptions& block) {
    out += '@';
    for (int slot : slotofposition) out += safecode(block[slot], builtindefaults[slot]);
    out += codesend;
}

void addgame(std::string& out, const gamerecord& game) {
    addline(out, '%', game.name);
    addline(out, '#', game.title);
    addline(out, '^', game.sample);
    addline(out, 128, game.exe);
    addline(out, 129, game.extra);
    addline(out, 130, game.base);
    addcodes(out, gamedb.options[game.optindex]);
}

void adddefaults(std::string& out) {
    addline(out, '%', "!kirdef");
    addline(out, '#', "Kiralo Default Option Settings");
    addline(out, '^', "!none");
    addline(out, 128, "!none");
    addline(out, 129, "!none");
    addline(out, 130, "!none");
    addcodes(out, gamedb.defaults);
}

char digit(unsigned char value, char fallback) { return safecode(static_cast<unsigned char>(value + '0'), fallback); }

void addsettings(std::string& out) {
    const feoptions& s = gamedb.feoptions;
    addline(out, '%', "!kiropt");
    addline(out, '#', "Kiralo Options");
    addline(out, '^', s.altsampledir);
    addline(out, 128, s.altpcxdir);
    addline(out, 129, "!none");
    addline(out, 130, s.altromdir);
    out += '@';
    out += digit(s.colourscheme, '0');
    out += safecode(s.flashing, 'n');
    out += digit(s.cheats, '0');
    out += safecode(s.logdebug, 'n');
    out += digit(s.rescanmode, '2');
    out += digit(s.unsafevidmodes, '1');
    out += codesend;
}

}  // namespace

bool writeini() {
    std::string out;
    out.reserve(static_cast<std::size_t>(gamedb.count + 2) * 200);
    for (int i = 0; i < gamedb.count; ++i) addgame(out, gamedb.records[i]);
    adddefaults(out);
    addsettings(out);
    return platform::replacefile("kiralo.ini", out);
}

bool saveini() {
    if (writeini()) return true;
    messagescreen({{8, "Failed to write KIRALO.INI file!", 6}, {10, "Check free disk space and file attributes!", 6}});
    return false;
}

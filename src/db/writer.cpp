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
#include "platform/system/files.h"

namespace {

bool lookonly = false;

constexpr const char* crlf = "\r\n";
constexpr const char* codesend = "xxxxx\r\n\r\n";

template <std::size_t N>
void addline(std::string& out, unsigned char marker, const char (&field)[N]) {
    out += static_cast<char>(marker);
    out.append(field, std::find(field, field + N, '\0'));
    out += crlf;
}

// A code that would end the option line or begin a record on the next
// load, or read back as another code, is written as the fallback.
char safecode(unsigned char code, unsigned char fallback) {
    return static_cast<char>(standsinline(code) ? code : fallback);
}

void addcodes(std::string& out, const gameoptions& block) {
    out += static_cast<char>(codesmarker);
    for (int slot : slotofposition) {
        out += static_cast<char>(codestands(slot, block[slot]) ? block[slot] : builtindefaults[slot]);
    }
    out += codesend;
}

void addgame(std::string& out, const gamerecord& game) {
    addline(out, keymarker, game.name);
    addline(out, titlemarker, game.title);
    addline(out, samplemarker, game.sample);
    addline(out, exemarker, game.exe);
    addline(out, extramarker, game.extra);
    addline(out, basemarker, game.base);
    addcodes(out, gamedb.options[game.optindex]);
}

void adddefaults(std::string& out) {
    addline(out, keymarker, "!kirdef");
    addline(out, titlemarker, "Kiralo Default Option Settings");
    addline(out, samplemarker, "!none");
    addline(out, exemarker, "!none");
    addline(out, extramarker, "!none");
    addline(out, basemarker, "!none");
    addcodes(out, gamedb.defaults);
}

char digit(unsigned char value, char fallback) { return safecode(static_cast<unsigned char>(value + '0'), fallback); }

void addsettings(std::string& out) {
    const feoptions& s = gamedb.feoptions;
    addline(out, keymarker, "!kiropt");
    addline(out, titlemarker, "Kiralo Options");
    addline(out, samplemarker, s.altsampledir);
    addline(out, exemarker, s.altpcxdir);
    addline(out, extramarker, "!none");
    addline(out, basemarker, s.altromdir);
    out += static_cast<char>(codesmarker);
    out += digit(s.colourscheme, '0');
    out += safecode(s.flashing, 'n');
    out += digit(s.cheats, '0');
    out += safecode(s.logdebug, 'n');
    out += digit(s.rescanmode, '2');
    out += digit(s.unsafevidmodes, '1');
    out += codesend;
}

}  // namespace

void setonlylooking(bool looking) { lookonly = looking; }
bool onlylooking() { return lookonly; }

platform::writeresult writeini() {
    if (lookonly) return {platform::writeproblem::inuse};
    std::string out;
    out.reserve(static_cast<std::size_t>(gamedb.count + 2) * 200);
    for (int i = 0; i < gamedb.count; ++i) addgame(out, gamedb.records[i]);
    adddefaults(out);
    addsettings(out);
    return platform::replacefile(inifilename, out);
}

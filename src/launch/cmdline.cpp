// The emulator's argument list for one game: its record, its option codes
// and the front-end's emulator switches, in the emulator's fixed order.
#include <cstdio>
#include <string>
#include <vector>

#include "db/gamedb.h"
#include "launch/fieldtext.h"
#include "launch/launch.h"

commandargs cmdargs;

namespace {

// One option code and the arguments it gives.
struct coderow {
    unsigned char code;
    std::vector<const char*> args;
};

const std::vector<coderow> videorows = {
    {'n', {"-tweak"}},
    {'2', {"-tweak", "-resolution", "224x288"}},
    {'c', {"-ntsc"}},
    {'v', {"-notweak"}},
};

// Automatic ('a') gives nothing; so does a size without a value.
const std::vector<coderow> vesarows = {
    {'0', {"-resolution", "640x480"}},   {'1', {"-resolution", "800x600"}},
    {'2', {"-resolution", "1024x768"}},  {'3', {"-resolution", "320x240"}},
    {'4', {"-resolution", "512x384"}},   {'5', {"-resolution", "400x300"}},
    {'6', {"-resolution", "1280x1024"}}, {'7', {"-resolution", "1600x1200"}},
};

// An unlisted joystick gives no "-joy" at all.
const std::vector<coderow> joystickrows = {
    {'n', {"-joy", "none"}},        {'y', {"-joy", "standard"}},
    {'a', {"-joy", "dual"}},        {'b', {"-joy", "4button"}},
    {'c', {"-joy", "6button"}},     {'d', {"-joy", "8button"}},
    {'1', {"-joy", "none", "-hotrod"}},
    {'2', {"-joy", "none", "-hotrodse"}},
    {'e', {"-joy", "fspro"}},       {'f', {"-joy", "wingex"}},
    {'g', {"-joy", "sidewinder"}},  {'h', {"-joy", "gamepadpro"}},
    {'i', {"-joy", "wingwarrior"}},
    {'j', {"-joy", "sneslpt1"}},    {'k', {"-joy", "sneslpt2"}},   {'l', {"-joy", "sneslpt3"}},
    {'o', {"-joy", "psxlpt1"}},     {'p', {"-joy", "psxlpt2"}},    {'q', {"-joy", "psxlpt3"}},
    {'r', {"-joy", "n64lpt1"}},     {'s', {"-joy", "n64lpt2"}},    {'u', {"-joy", "n64lpt3"}},
    {'v', {"-joy", "grip"}},        {'w', {"-joy", "grip4"}},
};

const std::vector<coderow> depthrows = {
    {'n', {"-depth", "8"}},
    {'y', {"-depth", "16"}},
};

const std::vector<coderow> stretchrows = {
    {'a', {}},
    {'n', {"-nostretch"}},
};

// A YES/NO option: 'y' gives the first switch, any other code the second
// (which may be absent).
struct yesnoswitch {
    int slot;
    const char* yes;
    const char* no;
};

const yesnoswitch antialias = {13, "-antialias", "-noantialias"};
const yesnoswitch translucency = {24, "-translucency", "-notranslucency"};
const yesnoswitch norotate = {17, "-norotate", nullptr};
const yesnoswitch stereo = {22, "-stereo", "-nostereo"};
const yesnoswitch vsync = {6, "-vsync", "-novsync"};
const yesnoswitch triplebuffer = {23, "-triplebuffer", "-notriplebuffer"};
const yesnoswitch mouse = {8, "-mouse", "-nomouse"};
const yesnoswitch opl = {10, "-ym3812opl", "-noym3812opl"};

// Rot/Flip: bit 0 first.
const char* const rotflipswitches[4] = {"-flipy", "-flipx", "-ror", "-rol"};

const char* const samplerates[6] = {"44100", "33075", "22050", "11025", "5512", "2756"};

std::vector<std::string>& args() { return cmdargs.args; }


void add(const char* word) { args().emplace_back(word); }

// A switch and its value; a value that would be an empty word gives
// neither.
void addpair(const char* name, const std::string& value) {
    if (value.empty()) return;
    add(name);
    args().push_back(value);
}

std::string codetext(unsigned char code) { return code ? std::string(1, static_cast<char>(code)) : ""; }

// Appends the row of the code; false when the table does not list it.
bool addrow(const std::vector<coderow>& rows, unsigned char code) {
    for (const coderow& row : rows) {
        if (row.code != code) continue;
        for (const char* word : row.args) add(word);
        return true;
    }
    return false;
}

void addyesno(const gameoptions& o, const yesnoswitch& s) {
    const char* word = o[s.slot] == 'y' ? s.yes : s.no;
    if (word) add(word);
}

void addvideo(const gameoptions& o) {
    unsigned char video = o[4];
    addrow(videorows, video);
    if (video == 'n' || video == '2' || video == 'c') return;
    addrow(vesarows, o[9]);
    if (!addrow(stretchrows, o[11])) add("-stretch");
}

void addrotflip(const gameoptions& o) {
    int value = static_cast<int>(o[12]) - 'A';
    for (int bit = 0; bit < 4; ++bit)
        if (value & (1 << bit)) add(rotflipswitches[bit]);
}

void addframeskip(const gameoptions& o) {
    unsigned char code = o[1];
    if (code == 'z') return;
    if (code == 'a') return addpair("-frameskip", "10");
    if (code == 'b') return addpair("-frameskip", "11");
    addpair("-frameskip", codetext(code));
}

void addsound(const gameoptions& o) {
    addpair("-soundcard", codetext(o[2]));
    if (o[2] == '0') return;
    addyesno(o, stereo);
    int code = o[14];
    bool sixteen = code >= 165;
    int index = sixteen ? code - 165 : code - 'A';
    add("-sb");
    add(sixteen ? "16" : "8");
    if (index >= 0 && index <= 5) {
        add("-sr");
        add(samplerates[index]);
    }
}

void addvgafreq(const gameoptions& o) {
    if (o[5] != '9') addpair("-vgafreq", codetext(o[5]));
}

void addflickerandbeam(const gameoptions& o) {
    if (o[18] > 150) addpair("-flicker", std::to_string(o[18] - 150));
    if (o[20] == 'A' && o[21] == '0') return;
    char beam[32];
    std::snprintf(beam, sizeof beam, "%d.%d", o[20] - 64, o[21] - '0');
    addpair("-beam", beam);
}

void addswitches(const feoptions& fe) {
    if (fe.cheats != 0) add("-cheat");
    if (fe.logdebug == 'y' || fe.logdebug == 'b') add("-log");
    if (fe.logdebug == 'd' || fe.logdebug == 'b') add("-debug");
}

}  // namespace

int splitextra(const char* text, int n) {
    if (n < 0) n = 0;
    if (static_cast<std::size_t>(n) < args().size()) args().resize(n);
    std::string word;
    for (const char* p = text; *p; ++p) {
        if (*p != ' ') {
            word += *p;
            continue;
        }
        if (!word.empty()) args().push_back(word);
        word.clear();
    }
    if (!word.empty()) args().push_back(word);
    return static_cast<int>(args().size());
}

int buildcmdline(std::string& program, int i) {
    const gamerecord& game = gamedb.records[i];
    const gameoptions& o = optionsof(i);
    args().clear();
    program = fieldtext(game.exe);
    args().push_back(program);
    args().push_back(fieldtext(game.name));
    addvideo(o);
    addyesno(o, antialias);
    addyesno(o, translucency);
    addyesno(o, norotate);
    addrotflip(o);
    add(o[0] == 'n' ? "-noscanlines" : "-scanlines");
    addframeskip(o);
    addsound(o);
    addvgafreq(o);
    addyesno(o, vsync);
    addyesno(o, triplebuffer);
    addrow(joystickrows, o[7]);
    addyesno(o, mouse);
    addyesno(o, opl);
    addrow(depthrows, o[15]);
    addflickerandbeam(o);
    addswitches(gamedb.feoptions);
    std::string extra = fieldtext(game.extra);
    if (o[19] == 'y' && extra != "!none") return splitextra(extra.c_str(), static_cast<int>(args().size()));
    return static_cast<int>(args().size());
}

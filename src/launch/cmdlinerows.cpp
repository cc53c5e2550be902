// The table of the emulator's options: for each, the classic emulator's
// words and today's emulator's switches for the same job, in the classic
// emulator's fixed order.
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "launch/cmdlinerows.h"

namespace {

using today = std::optional<todaywords>;

// Adds nothing to the command line, but todaysleftout sees an optional without a value and reports
// the row's label as missing.
const today noequivalent = std::nullopt;
// Also adds nothing, yet holds a value: an empty list has no switch that could be unlisted, so
// todaysleftout does not report the row.
const today bydefault = todaywords{};

// One option code and the words it gives.
struct coderow {
    unsigned char code;
    wordlist words;
};

// Code '2' brings its own "-resolution", which is why notvga keeps the Vesa Size row off the line
// for it. A code that is not in the table gives no words.
const std::vector<coderow> videorows = {
    {'n', {"-tweak"}},
    {'2', {"-tweak", "-resolution", "224x288"}},
    {'c', {"-ntsc"}},
    {'v', {"-notweak"}},
};

// Automatic ('a') gives nothing; so does a size without a value.
const std::vector<coderow> vesarows = {
    {'0', {"640x480"}},   {'1', {"800x600"}},   {'2', {"1024x768"}},  {'3', {"320x240"}},
    {'4', {"512x384"}},   {'5', {"400x300"}},   {'6', {"1280x1024"}}, {'7', {"1600x1200"}},
};

// An unlisted joystick gives no "-joy" at all.
const std::vector<coderow> joystickrows = {
    {'n', {"none"}},        {'y', {"standard"}},
    {'a', {"dual"}},        {'b', {"4button"}},
    {'c', {"6button"}},     {'d', {"8button"}},
    {'1', {"none", "-hotrod"}},
    {'2', {"none", "-hotrodse"}},
    {'e', {"fspro"}},       {'f', {"wingex"}},
    {'g', {"sidewinder"}},  {'h', {"gamepadpro"}},
    {'i', {"wingwarrior"}},
    {'j', {"sneslpt1"}},    {'k', {"sneslpt2"}},   {'l', {"sneslpt3"}},
    {'o', {"psxlpt1"}},     {'p', {"psxlpt2"}},    {'q', {"psxlpt3"}},
    {'r', {"n64lpt1"}},     {'s', {"n64lpt2"}},    {'u', {"n64lpt3"}},
    {'v', {"grip"}},        {'w', {"grip4"}},
};

// These rows hold the switch as well as its value, so depthclassic passes no words to put before
// them.
const std::vector<coderow> depthrows = {
    {'n', {"-depth", "8"}},
    {'y', {"-depth", "16"}},
};

// Rot/Flip: bit 0 first; the same switches then and now.
const char* const rotflipswitches[4] = {"flipy", "flipx", "ror", "rol"};

// Indexed by rateindex, highest rate first. The index can fall outside the array, so a caller has
// to check for 0 to 5 before using it.
const char* const samplerates[6] = {"44100", "33075", "22050", "11025", "5512", "2756"};

// The result points into one of the constant tables and stays valid; null means the code has no
// row.
const wordlist* findrow(const std::vector<coderow>& rows, unsigned char code) {
    for (const coderow& row : rows)
        if (row.code == code) return &row.words;
    return nullptr;
}

// The words in before come first, then those of the row: code '2' in vesarows after "-resolution"
// gives "-resolution 1024x768".
wordlist rowwords(const std::vector<coderow>& rows, unsigned char code, wordlist before = {}) {
    const wordlist* words = findrow(rows, code);
    // An unknown code drops before as well, so that "-resolution" or "-joy" is not left on the
    // line without its value.
    if (!words) return {};
    before.insert(before.end(), words->begin(), words->end());
    return before;
}

// A switch and its value; a value that would be an empty word gives
// neither.
wordlist pair(const char* name, const std::string& value) {
    if (value.empty()) return {};
    return {name, value};
}

// A zero code becomes an empty text, not a string holding one NUL character; pair then leaves out
// the switch together with its value.
std::string codetext(unsigned char code) { return code ? std::string(1, static_cast<char>(code)) : ""; }

// A YES/NO option: 'y' gives the first word, any other code the second
// (none when it is null).
wordlist yesno(const lineinputs& in, int slot, const char* yes, const char* no) {
    const char* word = in.options[slot] == 'y' ? yes : no;
    if (!word) return {};
    return {word};
}

// Makes the same choice as yesno, but names go without '-', which addlisted puts in front. A null
// name becomes bydefault, so the row is not reported as left out.
today yesnotoday(const lineinputs& in, int slot, const char* yes, const char* no) {
    const char* name = in.options[slot] == 'y' ? yes : no;
    if (!name) return bydefault;
    return todaywords{{name, {}}};
}

today one(const char* name, wordlist values = {}) { return todaywords{{name, std::move(values)}}; }

// Guards Vesa Size and Stretch. With the tweaked and NTSC codes of videorows both rows are
// skipped, in the classic line, in today's and in todaysleftout.
bool notvga(const lineinputs& in) {
    unsigned char video = in.options[4];
    return video != 'n' && video != '2' && video != 'c';
}

// Code '0' turns sound off, and the Stereo and Samp.Rate rows then drop out. A zero byte still
// counts as on, although soundcardclassic gives no word for it.
bool soundon(const lineinputs& in) { return in.options[2] != '0'; }

// Video, Vesa Size, Stretch.
wordlist videoclassic(const lineinputs& in) { return rowwords(videorows, in.options[4]); }
// Only the 224x288 mode carries over, as a plain resolution. 'n' and 'c' are reported as left out;
// 'v' passes silently although the classic line has "-notweak" for it.
today videotoday(const lineinputs& in) {
    unsigned char video = in.options[4];
    if (video == '2') return one("resolution", {"224x288"});
    if (video == 'n' || video == 'c') return noequivalent;
    return bydefault;
}
wordlist vesaclassic(const lineinputs& in) { return rowwords(vesarows, in.options[9], {"-resolution"}); }
// Takes the size from the same rows as the classic line, so a size added to vesarows reaches both
// emulators.
today vesatoday(const lineinputs& in) {
    const wordlist* size = findrow(vesarows, in.options[9]);
    return size ? one("resolution", *size) : bydefault;
}
wordlist stretchclassic(const lineinputs& in) {
    // 'a' leaves the choice to the emulator; of the other codes only 'n' turns stretching off.
    if (in.options[11] == 'a') return {};
    return {in.options[11] == 'n' ? "-nostretch" : "-stretch"};
}
// The "no" form need not be in the emulator's list by itself: listed also accepts it when
// unevenstretch is a setting with the value 0 or 1.
today stretchtoday(const lineinputs& in) {
    if (in.options[11] == 'a') return bydefault;
    return one(in.options[11] == 'n' ? "nounevenstretch" : "unevenstretch");
}

// One of the two words is given for any code, and the row has no function for today's emulator, so
// todaysleftout reports it for every game.
wordlist antialiasclassic(const lineinputs& in) { return yesno(in, 13, "-antialias", "-noantialias"); }
wordlist translucencyclassic(const lineinputs& in) { return yesno(in, 24, "-translucency", "-notranslucency"); }
wordlist norotateclassic(const lineinputs& in) { return yesno(in, 17, "-norotate", nullptr); }
today norotatetoday(const lineinputs& in) { return yesnotoday(in, 17, "norotate", nullptr); }

wordlist rotflipclassic(const lineinputs& in) {
    wordlist words;
    // The code is 'A' plus a mask of four bits: 'A' gives no switch, 'D' is 3 and gives flipy and
    // flipx, 'E' is 4 and gives ror. Higher bits are ignored.
    int value = static_cast<int>(in.options[12]) - 'A';
    for (int bit = 0; bit < 4; ++bit)
        if (value & (1 << bit)) words.push_back(std::string("-") + rotflipswitches[bit]);
    return words;
}
// With no bit set the list is empty but still a value, which means the same as bydefault.
today rotfliptoday(const lineinputs& in) {
    todaywords words;
    int value = static_cast<int>(in.options[12]) - 'A';
    for (int bit = 0; bit < 4; ++bit)
        if (value & (1 << bit)) words.push_back({rotflipswitches[bit], {}});
    return words;
}

wordlist scanlinesclassic(const lineinputs& in) { return {in.options[0] == 'n' ? "-noscanlines" : "-scanlines"}; }
// A missing effect file only brings a warning.
today scanlinestoday(const lineinputs& in) { return one("effect", {in.options[0] == 'n' ? "none" : "scanlines"}); }

// One character cannot hold two digits, so 'a' and 'b' stand for 10 and 11. 'z' gives no switch
// here, while today's line turns it into autoframeskip. Other codes are passed on as they are, and
// a zero byte gives nothing.
wordlist frameskipclassic(const lineinputs& in) {
    unsigned char code = in.options[1];
    if (code == 'z') return {};
    if (code == 'a') return pair("-frameskip", "10");
    if (code == 'b') return pair("-frameskip", "11");
    return pair("-frameskip", codetext(code));
}
// Today's emulator skips at most 10 frames; 11 would fall back to none.
today frameskiptoday(const lineinputs& in) {
    unsigned char code = in.options[1];
    if (code == 'z') return one("autoframeskip");
    if (code == 'a' || code == 'b') return one("frameskip", {"10"});
    // Only digits are passed on; an unknown code is left to the emulator's default, where the
    // classic line would hand it over unchanged.
    if (code >= '0' && code <= '9') return one("frameskip", {codetext(code)});
    return bydefault;
}

wordlist soundcardclassic(const lineinputs& in) { return pair("-soundcard", codetext(in.options[2])); }
// The card's code itself is not passed on, only whether there is sound. The zero byte is tested
// first because it would otherwise come out as "auto".
today soundcardtoday(const lineinputs& in) {
    if (in.options[2] == 0) return bydefault;
    return one("sound", {in.options[2] == '0' ? "none" : "auto"});
}
wordlist stereoclassic(const lineinputs& in) { return yesno(in, 22, "-stereo", "-nostereo"); }

// A code of 165 or more is 16-bit, with the rate index code - 165; below,
// 8-bit with the index code - 'A'.
int rateindex(const lineinputs& in) {
    // 'C' gives index 2, 22050 at 8 bits; 167 gives the same index at 16 bits. Codes below 'A'
    // give a negative index and those from 'G' to 164 one above 5, so both callers check the
    // range.
    int code = in.options[14];
    return code >= 165 ? code - 165 : code - 'A';
}
wordlist samplerateclassic(const lineinputs& in) {
    // The sample width is given even when the index is out of range; only "-sr" is then left out.
    wordlist words = {"-sb", in.options[14] >= 165 ? "16" : "8"};
    int index = rateindex(in);
    if (index >= 0 && index <= 5) words.insert(words.end(), {"-sr", samplerates[index]});
    return words;
}
// Only the rate carries over; the 8 or 16 bits of the code are not passed on.
today sampleratetoday(const lineinputs& in) {
    int index = rateindex(in);
    if (index < 0 || index > 5) return bydefault;
    return one("samplerate", {samplerates[index]});
}

wordlist vgafreqclassic(const lineinputs& in) {
    // '9' gives no switch; any other code except a zero byte is passed on as its own character.
    if (in.options[5] == '9') return {};
    return pair("-vgafreq", codetext(in.options[5]));
}
wordlist vsyncclassic(const lineinputs& in) { return yesno(in, 6, "-vsync", "-novsync"); }
today vsynctoday(const lineinputs& in) { return yesnotoday(in, 6, "waitvsync", "nowaitvsync"); }
wordlist triplebufferclassic(const lineinputs& in) { return yesno(in, 23, "-triplebuffer", "-notriplebuffer"); }
today triplebuffertoday(const lineinputs& in) { return yesnotoday(in, 23, "triplebuffer", "notriplebuffer"); }

// Each row starts with the value for "-joy" and may add a switch: code '1' gives "-joy none
// -hotrod".
wordlist joystickclassic(const lineinputs& in) { return rowwords(joystickrows, in.options[7], {"-joy"}); }
// The Hotrod keyboards have controller files of their own.
today joysticktoday(const lineinputs& in) {
    // '1', '2' and 'n' have rows in joystickrows too, so they must be handled before findrow,
    // which would turn them into a plain "joystick". The other listed models all come down to that
    // one switch.
    unsigned char code = in.options[7];
    if (code == '1') return todaywords{{"nojoystick", {}}, {"ctrlr", {"hotrod"}}};
    if (code == '2') return todaywords{{"nojoystick", {}}, {"ctrlr", {"hotrodse"}}};
    if (code == 'n') return one("nojoystick");
    return findrow(joystickrows, code) ? one("joystick") : bydefault;
}

wordlist mouseclassic(const lineinputs& in) { return yesno(in, 8, "-mouse", "-nomouse"); }
today mousetoday(const lineinputs& in) { return yesnotoday(in, 8, "mouse", "nomouse"); }
wordlist oplclassic(const lineinputs& in) { return yesno(in, 10, "-ym3812opl", "-noym3812opl"); }
wordlist depthclassic(const lineinputs& in) { return rowwords(depthrows, in.options[15]); }

// Flicker holds 150 plus a percentage.
wordlist flickerclassic(const lineinputs& in) {
    // 200 gives "-flicker 50". The test keeps zero and negative percentages off the line.
    if (in.options[18] <= 150) return {};
    return pair("-flicker", std::to_string(in.options[18] - 150));
}
today flickertoday(const lineinputs& in) {
    if (in.options[18] <= 150) return bydefault;
    return one("flicker", {std::to_string(in.options[18] - 150)});
}

// Beam Size: the whole part is slot 20 - 64, the tenths slot 21's digit;
// 1.0 is the emulator's own width.
bool beamset(const lineinputs& in) { return !(in.options[20] == 'A' && in.options[21] == '0'); }
// 'B' and '5' give "2.5": 66 - 64 is 2, and the digit '5' is the tenths.
std::string beamwidth(const lineinputs& in) {
    char beam[32];
    std::snprintf(beam, sizeof beam, "%d.%d", in.options[20] - 64, in.options[21] - '0');
    return beam;
}
wordlist beamclassic(const lineinputs& in) { return pair("-beam", beamwidth(in)); }
// The smallest and the largest width get the same value, so the beam keeps one width as the
// classic switch has it.
today beamtoday(const lineinputs& in) {
    std::string width = beamwidth(in);
    return todaywords{{"beam_width_min", {width}}, {"beam_width_max", {width}}};
}

bool cheats(const lineinputs& in) { return in.fe.cheats != 0; }
// 'b' stands for both, so it passes this test and the one in debugging, and the line gets the log
// and the debug switch.
bool logging(const lineinputs& in) { return in.fe.logdebug == 'y' || in.fe.logdebug == 'b'; }
bool debugging(const lineinputs& in) { return in.fe.logdebug == 'd' || in.fe.logdebug == 'b'; }
// The cheat, log and debug words do not look at the inputs, because the row's applies function has
// already decided.
wordlist cheatclassic(const lineinputs&) { return {"-cheat"}; }
today cheattoday(const lineinputs&) { return one("cheat"); }
wordlist logclassic(const lineinputs&) { return {"-log"}; }
today logtoday(const lineinputs&) { return one("log"); }
wordlist debugclassic(const lineinputs&) { return {"-debug"}; }
// Today's debugger opens windows of its own: without a window system the
// emulator aborts.
today debugtoday(const lineinputs& in) { return in.windowsystem ? one("debug") : noequivalent; }

}  // namespace

// The order of the rows is the order of the words on both command lines. Every row needs a classic
// function, as it is called without a null test; a null today function makes todaysleftout report
// the row whenever it applies and has classic words. The classic function runs only after applies
// has agreed, which beamclassic relies on to leave out the width 1.0.
const std::vector<optionrow> optionrows = {
    {"Video", nullptr, videoclassic, videotoday},
    {"Vesa Size", notvga, vesaclassic, vesatoday},
    {"Stretch", notvga, stretchclassic, stretchtoday},
    {"AntiAlias", nullptr, antialiasclassic, nullptr},
    {"Transluc.", nullptr, translucencyclassic, nullptr},
    {"No Rotate", nullptr, norotateclassic, norotatetoday},
    {"Rot/Flip", nullptr, rotflipclassic, rotfliptoday},
    {"Scanlines", nullptr, scanlinesclassic, scanlinestoday},
    {"Frameskip", nullptr, frameskipclassic, frameskiptoday},
    {"Soundcard", nullptr, soundcardclassic, soundcardtoday},
    {"Stereo", soundon, stereoclassic, nullptr},
    {"Samp.Rate", soundon, samplerateclassic, sampleratetoday},
    {"VgaFreq", nullptr, vgafreqclassic, nullptr},
    {"Vsync", nullptr, vsyncclassic, vsynctoday},
    {"Triplebuf", nullptr, triplebufferclassic, triplebuffertoday},
    {"Joystick", nullptr, joystickclassic, joysticktoday},
    {"Mouse", nullptr, mouseclassic, mousetoday},
    {"3812 OPL", nullptr, oplclassic, nullptr},
    {"Col.Depth", nullptr, depthclassic, nullptr},
    {"Flicker", nullptr, flickerclassic, flickertoday},
    {"Beam Size", beamset, beamclassic, beamtoday},
    {"Cheats", cheats, cheatclassic, cheattoday},
    {"Logging", logging, logclassic, logtoday},
    {"Debugging", debugging, debugclassic, debugtoday},
};

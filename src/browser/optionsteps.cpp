#include "browser/optionsteps.h"

#include "browser/optioneditor.h"
#include "browser/optiontable.h"
#include "db/gamedb.h"
#include "screen/screen.h"

namespace {

enum class steprule : unsigned char {
    yesno,       // Left YES, Right NO
    list,        // along the list; codes not in it stay
    listorcode,  // along the list; codes not in it move one character code
    threeway,    // AUTO, then the middle word, then the last
    range,       // one code up or down between low and high
    samprate,    // six 8-bit rates, then the same six with 16-bit samples
    vgafreq,     // AUTO before 0 to 3
    beam,        // two slots, 1.0 to 16.0 in tenths
    extra,       // Extra Opt: Left opens the extra parameters
};

// The list rules step along the item's own codes.
struct stepping {
    steprule rule;
    unsigned char low = 0, high = 0;
};

using enum steprule;

// By item, in the editor's order.
const stepping steps[itemcount] = {
    {yesno},                            //  0 Scanlines
    {list},                             //  1 Video
    {listorcode},                       //  2 Vesa Size
    {threeway},                         //  3 Col.Depth
    {threeway},                         //  4 Stretch
    {listorcode},                       //  5 Joystick
    {yesno},                            //  6 Mouse
    {listorcode},                       //  7 Frameskip
    {list},                             //  8 Compress
    {samprate},                         //  9 Samp.Rate
    {yesno},                            // 10 Stereo
    {yesno},                            // 11 3812 OPL
    {range, '0', '7'},                  // 12 Soundcard
    {yesno},                            // 13 No Rotate
    {range, 'A', 'L'},                  // 14 Rot/Flip
    {yesno},                            // 15 Vsync
    {yesno},                            // 16 Triplebuf
    {vgafreq},                          // 17 VgaFreq
    {yesno},                            // 18 AntiAlias
    {yesno},                            // 19 Transluc.
    {range, flickerzero, flickerfull},  // 20 Flicker
    {beam},                             // 21 Beam Size
    {extra},                            // 22 Extra Opt
};

unsigned char alonglist(const stepping& step, const codelist& order, unsigned char code, int direction) {
    int at = findcode(order, code);
    if (at < 0)
        return step.rule == listorcode ? static_cast<unsigned char>(code + direction) : code;
    int next = at + direction;
    if (next < 0 || next >= order.count) return code;
    return order.entries[next].code;
}

unsigned char threewaystep(unsigned char code, int direction) {
    if (direction < 0) return code == 'n' ? 'y' : 'a';
    return code == 'a' ? 'y' : 'n';
}

unsigned char rangestep(const stepping& step, unsigned char code, int direction) {
    if (direction < 0) return code > step.low ? code - 1 : code;
    return code < step.high ? code + 1 : code;
}

unsigned char sampratestep(unsigned char code, int direction) {
    if (direction < 0) {
        if (code <= 'A') return code;
        --code;
        return code == sixteenbitrate - 1 ? 'F' : code;
    }
    if (code >= sixteenbitrate + 5) return code;
    ++code;
    return code == 'G' ? sixteenbitrate : code;
}

unsigned char vgafreqstep(unsigned char code, int direction) {
    if (direction < 0) {
        if (code == '0') return '9';
        return code == '9' ? code : code - 1;
    }
    if (code == '9') return '0';
    return code == '3' ? code : code + 1;
}

void beamstep(gameoptions& options, int direction) {
    unsigned char& whole = options[20];
    unsigned char& tenths = options[21];
    if (direction < 0) {
        if (tenths > '0') {
            --tenths;
        } else if (whole > beamnarrow) {
            tenths = '9';
            --whole;
        }
        return;
    }
    if (whole == beamwide - 1 && tenths == '9') {
        whole = beamwide;
        tenths = '0';
    } else if (tenths <= '8' && whole <= beamwide - 1) {
        ++tenths;
    } else if (whole <= beamwide - 2) {
        tenths = '0';
        ++whole;
    }
}

unsigned char nextcode(const stepping& step, const optionitem& item, unsigned char code, int direction) {
    switch (step.rule) {
    case yesno: return direction < 0 ? 'y' : 'n';
    case list:
    case listorcode: return alonglist(step, *item.codes, code, direction);
    case threeway: return threewaystep(code, direction);
    case range: return rangestep(step, code, direction);
    case samprate: return sampratestep(code, direction);
    case vgafreq: return vgafreqstep(code, direction);
    default: return code;
    }
}

}  // namespace

void stepoption(int index, int item, int direction) {
    gameoptions& options = optionsof(index);
    const stepping& step = steps[item];
    if (step.rule == beam) {
        gameoptions stepped = options;
        beamstep(stepped, direction);
        // "x" ends the option codes in the database file; no code may become it.
        if (stepped[20] != 'x' && stepped[21] != 'x') options = stepped;
        return;
    }
    const optionitem& it = optionitems[item];
    unsigned char& code = options[it.slot];
    if (step.rule == extra) {
        code = direction < 0 ? 'y' : 'n';
        if (direction < 0) {
            pushscreen();
            editextra(index);
            popscreen();
        }
        return;
    }
    unsigned char next = nextcode(step, it, code, direction);
    // "x" ends the option codes in the database file; no code may become it.
    if (next != 'x') code = next;
}

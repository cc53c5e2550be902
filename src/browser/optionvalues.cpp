/*
 * Turns option codes into what the pages show. Value texts are written over their whole field,
 * while choice words already stand in the label and are lit in place. drawvalue shows a value, and
 * markitem marks the item being edited; for choices both go through drawchoice, with the marker
 * colour taking the place of the lit one.
 */
#include "browser/optionvalues.h"

#include <cstdio>

#include "browser/optiontable.h"
#include "screen/screen.h"

namespace {

constexpr u8 nothird = 255;  // a choice line without a third word
constexpr int nolight = -1;  // a state that lights no word of a line

u8 normal() { return schemeattr(3); }

// 'a', 'y', 'n' light AUTO, the second and the third word; other codes none.
int threewaystate(unsigned char code) {
    // These states are the numbers markyesno is given: YES and NO items use 1 and 0, and 2 stands
    // for the third word.
    switch (code) {
    case 'a': return 2;
    case 'y': return 1;
    case 'n': return 0;
    default: return nolight;
    }
}

void drawtext(const optionitem& item, const gameoptions& options, u8 lit) {
    unsigned char code = options[item.slot];
    const char* text = codetextof(*item.codes, code);
    // Declared outside the if because text may point to it until puttext runs. Code '5' gives
    // eight blanks, the 5 and eight blanks: 17 cells and the ending null.
    char digit[valuewidth + 1];
    if (item.slot == 1 && !text) {
        // Frameskip shows any other code as itself in the middle of the field.
        std::snprintf(digit, sizeof digit, "        %c        ", code);
        text = digit;
    }
    u8 attribute = lit;
    if (!text) {
        text = invalidtext;
        // The Vesa Size loses its highlight when its code is unknown, and below also when the
        // video mode makes it useless.
        if (item.slot == 9) attribute = normal();
    }
    if (item.slot == 9 && vesaunused(options[4])) attribute = normal();
    puttext(valuecolumn, item.row, text, valuewidth, attribute);
}

void drawsamplerate(const optionitem& item, unsigned char code, u8 lit) {
    if (code >= 'A' && code <= 'F') {
        puttext(valuecolumn, item.row, sampleratetexts[code - 'A'], valuewidth, lit);
    } else if (code >= sixteenbitrate && code < sixteenbitrate + 6) {
        puttext(valuecolumn, item.row, sampleratetexts[code - sixteenbitrate], valuewidth, lit);
        // Must follow the text, whose "8" it covers at column 61: code 167 picks entry 2 and reads
        // "16-bit, 22Khz".
        puttext(60, item.row, "16", 2, lit);
    } else {
        puttext(valuecolumn, item.row, invalidtext, valuewidth, lit);
    }
}

// Every kind of value except the value texts, in the given lit attribute.
void drawchoice(const optionitem& item, const gameoptions& options, u8 lit) {
    unsigned char code = options[item.slot];
    switch (item.kind) {
    case optionkind::yesno:
        // Any code but 'y' is shown as NO.
        markyesno(code == 'y' ? 1 : 0, item.row, lit, normal(), 62, 69, nothird);
        break;
    case optionkind::depth: markdepth(threewaystate(code), item.row, lit, normal()); break;
    case optionkind::stretch: {
        int state = threewaystate(code);
        // An unknown code is passed as 9, outside the states 0 to 2. The columns are those of YES,
        // NO and AUTO in the Stretch label.
        markyesno(state == nolight ? 9 : state, item.row, lit, normal(), 66, 71, 60);
        break;
    }
    case optionkind::vgafreq: markvgafreq(code, item.row, lit, normal()); break;
    case optionkind::rotflip: markrotflip(code, item.row, lit, normal()); break;
    // Code 200 gives 50, and the range 150 to 250 gives 0 to 100.
    case optionkind::percent: drawpercent(code - flickerzero, item.row, lit); break;
    case optionkind::beam:
        // Codes 'C' and '5' give 67 - 64 = 3 and 5, a beam of 3.5.
        drawbeam(options[20] - beamwholebase, options[21] - '0', item.row, lit);
        break;
    // drawvalue and markitem handle these two kinds themselves.
    case optionkind::text:
    case optionkind::samprate: break;
    }
}

}  // namespace

void drawvalue(int item, const gameoptions& options, u8 lit) {
    const optionitem& it = optionitems[item];
    if (it.kind == optionkind::text)
        drawtext(it, options, lit);
    else if (it.kind == optionkind::samprate)
        drawsamplerate(it, options[it.slot], lit);
    else
        drawchoice(it, options, lit);
}

void markitem(int item, const gameoptions& options, u8 marker) {
    const optionitem& it = optionitems[item];
    switch (it.kind) {
    case optionkind::text:
    // No text is passed, just colour and row, so the value must already be on the screen.
    case optionkind::samprate: markvalue(marker, it.row); break;
    case optionkind::depth:
    case optionkind::stretch:
        // An unknown code lights no word, so there is nothing to mark.
        if (threewaystate(options[it.slot]) != nolight) drawchoice(it, options, marker);
        break;
    default: drawchoice(it, options, marker); break;
    }
}

// The Auto-Add options dialog: eight yes/no choices, the title prefix and
// the emulator program to ask.
#include <string>

#include "autoadd/autoadd.h"
#include "autoadd/boxes.h"
#include "autoadd/choices.h"
#include "db/gamedb.h"
#include "edit/dialogbox.h"
#include "edit/edit.h"
#include "platform/terminal/keyboard.h"
#include "screen/screen.h"

namespace {

constexpr u8 yescolumn = 51, nocolumn = 58, nothird = 255;
constexpr int yesnoitems = static_cast<int>(yesnochoices.size());
// With the eight choices on rows 8 to 15, row 16 stays blank, the prefix stands on row 17 and the
// program on row 18; another choice in the table moves both fields down.
constexpr u8 fieldcolumn = 47, prefixrow = 9 + yesnoitems, exerow = prefixrow + 1;
// Items count from the top of the dialog: 0 to 7 are the choices, 8 the prefix and 9 the program.
// The end marker is negative so that it cannot be one of them.
constexpr int prefixitem = yesnoitems, exeitem = yesnoitems + 1;
constexpr int enddialog = -1;

u8 yesnorow(int item) { return static_cast<u8>(8 + item); }

// Label from column 14, colon at column 44, YES at 51 and NO at 58.
std::string yesnotext(const char* label) {
    std::string text(label);
    text.resize(30, ' ');
    text += ':';
    text.resize(yescolumn - 14, ' ');
    text += "YES";
    text.resize(nocolumn - 14, ' ');
    text += "NO";
    return text;
}

void drawoptionsbox() {
    u8 attribute = schemeattr(1);
    drawbox(autoaddbox::column, 4, autoaddbox::width, attribute,
            {topframe(), centred("Auto-Add!"), boxseparator(), blankline()});
    for (int item = 0; item < yesnoitems; ++item)
        autoaddbox::drawrow(yesnorow(item), leftaligned(yesnotext(yesnochoices[item].label), 1), attribute);
    autoaddbox::drawrow(prefixrow - 1, blankline(), attribute);
    autoaddbox::drawrow(prefixrow, leftaligned("Add only games beginning with :", 1), attribute);
    autoaddbox::drawrow(exerow, leftaligned("EXE file to interrogate       :", 1), attribute);
    drawbox(autoaddbox::column, exerow + 1, autoaddbox::width, attribute,
            {blankline(), centred("LEFT/RIGHT TO CHANGE"), centred("PRESS ESCAPE TO CONTINUE"), bottomframe()});
}

void drawfield(u8 row, int cells, const char* text) {
    // Blanks go first, over one cell more than the value can fill, so a shorter value leaves
    // nothing of a longer one behind.
    puttext(fieldcolumn, row, std::string(cells, ' '), 0);
    if (text[0]) puttext(fieldcolumn, row, text, 15);
}

void drawvalues(const autoaddsettings& settings) {
    for (int item = 0; item < yesnoitems; ++item)
        markyesno(settings.*yesnochoices[item].member ? 1 : 0, yesnorow(item), schemeattr(4), schemeattr(1),
                  yescolumn, nocolumn, nothird);
    drawfield(prefixrow, 2, settings.prefix);
    drawfield(exerow, 9, settings.listexe);
}

// The next item after a key on a yes/no item, or enddialog.
int chooseyesno(autoaddsettings& settings, int item) {
    // A reference into the caller's settings: a choice takes effect at the key, and Escape ends
    // the dialog without undoing it.
    bool& value = settings.*yesnochoices[item].member;
    markyesno(value ? 1 : 0, yesnorow(item), markercolour(), schemeattr(1), yescolumn, nocolumn, nothird);
    for (;;) {
        platform::keypress k = platform::getkey();
        if (k.ischaracter(platform::key::escape)) return enddialog;
        if (!k.extended) continue;
        switch (k.scancode()) {
            // Left and right return the same item, so the dialog's loop draws the new value before
            // the next key is read.
            case platform::scan::left: value = true; return item;
            case platform::scan::right: value = false; return item;
            case platform::scan::up: return item > 0 ? item - 1 : item;
            // From the last choice, item 7, this gives 8, the prefix field.
            case platform::scan::down: return item + 1;
            default: break;
        }
    }
}

int editprefix(autoaddsettings& settings) {
    std::uint8_t end = editfield(fieldcolumn, prefixrow, 15, settings.prefix, 1);
    // Normalised before the end key is looked at, so leaving with Escape also puts the prefix in
    // its kept form.
    normaliseprefix(settings.prefix);
    if (end == fieldend::escape) return enddialog;
    return end == fieldend::up ? prefixitem - 1 : exeitem;
}

int editexe(autoaddsettings& settings) {
    std::uint8_t end = editfield(fieldcolumn, exerow, 15, settings.listexe, 8);
    normaliseexe(settings.listexe);
    if (end == fieldend::escape) return enddialog;
    // An end other than up or Escape stays on this field, as it is the last item.
    return end == fieldend::up ? prefixitem : exeitem;
}

}  // namespace

void autoaddoptions(autoaddsettings& settings) {
    drawoptionsbox();
    int item = 0;
    while (item != enddialog) {
        // Each pass draws all the values without the marker colour, which takes the marker off the
        // item just left; the frame is drawn once, before the loop.
        drawvalues(settings);
        if (item < prefixitem) item = chooseyesno(settings, item);
        else if (item == prefixitem) item = editprefix(settings);
        else item = editexe(settings);
    }
}

/*
 * Runs the options dialog, whose items 0 to 4 are choices and 5 to 7 directory fields. Edits go
 * straight into gamedb or the picture setting, so Escape ends the dialog without undoing anything.
 * Each round redraws all values and hands the current item to choicekey or editdirectory, which
 * return the next item or -1 to finish. Unset directories are emptied on entry and empty ones set
 * to "!none" on leaving, so the loop must not be left by an early return.
 */
#include <array>
#include <string>

#include "db/gamedb.h"
#include "db/settings.h"
#include "edit/dialogbox.h"
#include "edit/edit.h"
#include "screen/screen.h"

namespace {

constexpr std::uint8_t fieldcolumn = 2, fieldattribute = 15;
// The extra cell is for the cursor behind a full text of 75 characters.
constexpr int fieldlength = 75, fieldcells = 76;
// choiceitems is also the number of the first directory item, so lastitem must stay choiceitems
// plus the number of directories less one.
constexpr int choiceitems = 5, lastitem = 7;
constexpr u8 picturesrow = 12;

// The colours of the choices, taken when the dialog opens.
struct choicecolours {
    // box is for words not chosen, lit for the chosen ones, and marker for the chosen word of the
    // item being edited.
    u8 box, lit, marker;
};

// The directories in the order of their fields, rows 14, 16 and 18.
std::array<char*, 3> directories() {
    feoptions& fe = gamedb.feoptions;
    return {fe.altromdir, fe.altsampledir, fe.altpcxdir};
}
// Items 5, 6 and 7 give rows 14, 16 and 18, the blank lines drawdialog leaves under the directory
// labels.
std::uint8_t fieldrow(int item) { return static_cast<std::uint8_t>(14 + 2 * (item - choiceitems)); }

void drawdialog(u8 colour) {
    // The top frame is on row 3, which puts Colour Scheme on row 7 and Pictures on row 12. Adding
    // or moving a line here means changing the rows in markchoice, picturesrow and fieldrow as
    // well.
    drawbox(0, 3, 80, colour,
            {topframe(), centred("KIRALO OPTIONS"), boxseparator(), blankline(),
             leftaligned("Colour Scheme    :    1    2    3", 1),
             leftaligned("Flashing         :     ON    OFF", 1),
             leftaligned("Unsafe Vid.Modes :     ON    OFF", 1), blankline(),
             leftaligned("Rescan Mode      :   OFF  ON  EXTRA", 1),
             leftaligned("Pictures         :   AUTO  WINDOW  TERMINAL", 1),
             leftaligned("Alt. Rom Dir.    :", 1), blankline(),
             leftaligned("Alt. Sample Dir. :", 1), blankline(),
             leftaligned("Alt. PCX Dir.    :", 1), blankline(), blankline(), centred("LEFT/RIGHT TO CHANGE"),
             centred("ESCAPE TO FINISH"), bottomframe()});
}

// Lights the chosen word of a choice line in the colour.
void markchoice(int item, u8 on, u8 off) {
    const feoptions& fe = gamedb.feoptions;
    switch (item) {
    case 0: markscheme(fe.colourscheme, 7, on, off); break;
    case 1: markonoff(fe.flashing == 'y' ? 1 : 0, 8, on, off, 25, 31); break;
    case 2: markonoff(fe.unsafevidmodes, 9, on, off, 25, 31); break;
    case 3: markrescan(fe.rescanmode, 11, on, off); break;
    case 4: markpictures(static_cast<int>(picturesetting()), picturesrow, on, off); break;
    default: break;
    }
}

void drawvalues(const choicecolours& colours) {
    for (int item = 0; item < choiceitems; ++item) markchoice(item, colours.lit, colours.box);
    for (int item = choiceitems; item <= lastitem; ++item) {
        std::uint8_t row = fieldrow(item);
        // drawfieldtext draws no more than the text itself, so the field is wiped first to leave
        // nothing of a longer text behind.
        puttext(fieldcolumn, row, std::string(fieldcells, ' '), 0);
        drawfieldtext(fieldcolumn, row, directories()[static_cast<std::size_t>(item - choiceitems)],
                  fieldattribute);
    }
}

unsigned char lower(unsigned char value, unsigned char highest) {
    // Steps stop at the ends instead of going round, and a value out of range is brought back:
    // with highest 2, 0 stays 0 and 9 becomes 2.
    return value > 0 ? (value - 1 < highest ? value - 1 : highest) : 0;
}
unsigned char higher(unsigned char value, unsigned char highest) {
    return value < highest ? value + 1 : highest;
}

void changechoice(int item, bool left) {
    feoptions& fe = gamedb.feoptions;
    switch (item) {
    case 0: fe.colourscheme = left ? lower(fe.colourscheme, 2) : higher(fe.colourscheme, 2); break;
    // ON stands to the left of OFF, so Left chooses ON and Right OFF whatever was set before; this
    // is no toggle.
    case 1: fe.flashing = left ? 'y' : 'n'; break;
    case 2: fe.unsafevidmodes = left ? 1 : 0; break;
    case 3: fe.rescanmode = left ? lower(fe.rescanmode, 2) : higher(fe.rescanmode, 2); break;
    case 4: {
        auto place = static_cast<unsigned char>(picturesetting());
        setpicturesetting(static_cast<pictureplace>(left ? lower(place, 2) : higher(place, 2)));
        break;
    }
    default: break;
    }
}

// One edit of a directory field: the next item, or -1 for Escape. The
// last field keeps Down and Return on itself.
int editdirectory(int item) {
    char* directory = directories()[static_cast<std::size_t>(item - choiceitems)];
    // The field is edited in place and written back at every ending, so Escape keeps what was
    // typed.
    std::uint8_t ending = editfield(fieldcolumn, fieldrow(item), fieldattribute, directory, fieldlength);
    if (ending == fieldend::escape) return -1;
    // Up from item 5 gives 4, which leads back to the choice lines.
    if (ending == fieldend::up) return item - 1;
    return item < lastitem ? item + 1 : item;
}

}  // namespace

void editfeoptions() {
    // An unset directory is an empty field while the dialog runs.
    for (char* directory : directories())
        if (isunset(directory)) directory[0] = 0;
    // Taken once, so a change of Flashing shows in the marker only when the dialog is opened
    // again.
    choicecolours colours{schemeattr(1), schemeattr(4), markercolour()};
    drawdialog(colours.box);
    int item = 0;
    while (item >= 0) {
        drawvalues(colours);
        if (item < choiceitems) {
            // This must follow drawvalues, which has just drawn the same word in the lit colour.
            markchoice(item, colours.marker, colours.box);
            // Down from the last choice goes on to the first directory.
            item = choicekey(item, choiceitems, changechoice);
        } else {
            item = editdirectory(item);
        }
    }
    for (char* directory : directories())
        if (directory[0] == 0) setfield(directory, 80, "!none");
}

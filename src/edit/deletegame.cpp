#include "db/gamedb.h"
#include "edit/dialogbox.h"
#include "edit/edit.h"
#include "edit/gamebox.h"
#include "screen/screen.h"

namespace {

constexpr std::uint8_t valueattribute = 15;

const char* shownoptional(const char* text) { return isunset(text) ? "NONE" : text; }

void showrecord(const gamerecord& record) {
    drawfieldtext(gamevaluecolumn, namerow, record.name, valueattribute);
    drawfieldtext(gamevaluecolumn, baserow, shownoptional(record.base), valueattribute);
    drawfieldtext(gamevaluecolumn, samplerow, shownoptional(record.sample), valueattribute);
    drawboxvalue(exerow, record.exe, valueattribute);
    drawboxvalue(titlerow, record.title, valueattribute);
}

// Moves the records behind index one place up.
void closerecordgap(int index) {
    for (int i = index; i < gamedb.count - 1; ++i) gamedb.records[i] = gamedb.records[i + 1];
}

// Moves the option blocks behind block one place down; the records that
// referred to them follow, so every game keeps its own options.
void closeoptiongap(int block) {
    for (int j = block; j < gamedb.count - 1; ++j) gamedb.options[j] = gamedb.options[j + 1];
    for (int i = 0; i < gamedb.count - 1; ++i)
        if (gamedb.records[i].optindex > block) --gamedb.records[i].optindex;
}

}  // namespace

int deletegame(int index) {
    if (gamedb.count <= 0 || index < 0 || index >= gamedb.count) return 0;
    drawgamebox("Delete a Game", schemeattr(5), true);
    showrecord(gamedb.records[index]);
    if (!askyesno()) return 0;
    int block = gamedb.records[index].optindex;
    closerecordgap(index);
    if (block >= 0 && block < gamedb.count) closeoptiongap(block);
    --gamedb.count;
    sortgames();
    if (index >= gamedb.count) --index;
    return index + 1;
}

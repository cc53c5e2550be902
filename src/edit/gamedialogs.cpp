#include <cstring>
#include <string>

#include "db/gamedb.h"
#include "edit/dialogbox.h"
#include "edit/edit.h"
#include "edit/gamebox.h"
#include "screen/screen.h"

namespace {

constexpr std::uint8_t valueattribute = 15;
constexpr std::uint8_t escape = 27;
constexpr int namefield = sizeof gamerecord::name - 1;
constexpr int titlefield = sizeof gamerecord::title - 1;

// The dialog's own copies of the five texts.
struct gametexts {
    char name[sizeof gamerecord::name] = "";
    char base[sizeof gamerecord::base] = "";
    char sample[sizeof gamerecord::sample] = "";
    char exe[sizeof gamerecord::exe] = "";
    char title[sizeof gamerecord::title] = "";
};

// The program and title fields are longer than the box is wide: they scroll
// within the box.
std::uint8_t editvalue(std::uint8_t row, char* text, int maxlength) {
    if (maxlength > namefield) return editfield(gamevaluecolumn, row, valueattribute, text, maxlength, widevaluecells);
    return editfield(gamevaluecolumn, row, valueattribute, text, maxlength);
}

// Edits the field until it holds something; returns the first edit's key.
std::uint8_t editrequired(std::uint8_t row, char* text, int maxlength) {
    std::uint8_t ending = editvalue(row, text, maxlength);
    while (text[0] == 0) editvalue(row, text, maxlength);
    return ending;
}

// An optional field: left empty, it holds the stored value and shows the
// shown one.
template <std::size_t N>
std::uint8_t editoptional(std::uint8_t row, char (&text)[N], const char* stored, const char* shown) {
    std::uint8_t ending = editvalue(row, text, static_cast<int>(N) - 1);
    if (text[0] == 0) {
        setfield(text, stored);
        drawfieldtext(gamevaluecolumn, row, shown, valueattribute);
    }
    return ending;
}

// The five fields once each, top to bottom; false when Escape ended it.
// A new game may be left at its very first key; an edited game's name
// must be given again before Escape is honoured.
bool editgametexts(gametexts& texts, bool adding) {
    if (adding) {
        if (editvalue(namerow, texts.name, namefield) == escape) return false;
        while (texts.name[0] == 0) editvalue(namerow, texts.name, namefield);
    } else if (editrequired(namerow, texts.name, namefield) == escape) {
        return false;
    }
    if (editoptional(baserow, texts.base, "!none", "NONE") == escape) return false;
    if (editoptional(samplerow, texts.sample, "!none", "NONE") == escape) return false;
    if (editoptional(exerow, texts.exe, "MAME", "MAME") == escape) return false;
    return editrequired(titlerow, texts.title, titlefield) != escape;
}

void storetexts(gamerecord& record, const gametexts& texts) {
    setfield(record.name, texts.name);
    setfield(record.base, texts.base);
    setfield(record.sample, texts.sample);
    setfield(record.exe, texts.exe);
    setfield(record.title, texts.title);
}

bool sametexts(const gamerecord& record, const gametexts& texts) {
    return std::strcmp(record.name, texts.name) == 0 && std::strcmp(record.base, texts.base) == 0 &&
           std::strcmp(record.sample, texts.sample) == 0 &&
           std::strcmp(record.title, texts.title) == 0 && std::strcmp(record.exe, texts.exe) == 0;
}

// The texts of a record as the dialog edits them: an unset base game or
// sample archive is an empty field.
gametexts textsof(const gamerecord& record) {
    gametexts texts;
    setfield(texts.name, record.name);
    setfield(texts.exe, record.exe);
    setfield(texts.title, record.title);
    if (!isunset(record.base)) setfield(texts.base, record.base);
    if (!isunset(record.sample)) setfield(texts.sample, record.sample);
    return texts;
}

void drawtexts(const gametexts& texts) {
    for (std::uint8_t row = namerow; row < exerow; ++row)
        puttext(gamevaluecolumn, row, std::string(namefield + 1, ' '), 0);
    puttext(gamevaluecolumn, exerow, std::string(widevaluecells, ' '), 0);
    puttext(gamevaluecolumn, titlerow, std::string(widevaluecells, ' '), 0);
    drawfieldtext(gamevaluecolumn, namerow, texts.name, valueattribute);
    drawfieldtext(gamevaluecolumn, baserow, texts.base, valueattribute);
    drawfieldtext(gamevaluecolumn, samplerow, texts.sample, valueattribute);
    drawboxvalue(exerow, texts.exe, valueattribute);
    drawboxvalue(titlerow, texts.title, valueattribute);
}

// After sorting: the first game whose name is name.
}  // namespace

int addgame() {
    if (gamedb.count >= maxgames) return nogame;
    drawgamebox("Add New Game", schemeattr(1), false);
    gametexts texts;
    if (!editgametexts(texts, true)) return nogame;
    int index = gamedb.count;
    gamerecord& record = gamedb.records[index];
    storetexts(record, texts);
    setfield(record.extra, "!none");
    record.optindex = index;
    gamedb.options[index] = gamedb.defaults;
    ++gamedb.count;
    checkgame(index);
    sortgames();
    return gamenamed(texts.name);
}

int editgame(int index) {
    if (gamedb.count <= 0 || index < 0 || index >= gamedb.count) return nogame;
    drawgamebox("Edit Game", schemeattr(1), false);
    gamerecord& record = gamedb.records[index];
    gametexts texts = textsof(record);
    drawtexts(texts);
    if (!editgametexts(texts, false)) return nogame;
    if (sametexts(record, texts)) return nogame;
    storetexts(record, texts);
    checkgame(index);
    sortgames();
    return gamenamed(texts.name);
}

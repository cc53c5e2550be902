// Pieces of the database file format shared by the reader, the writer and
// the conversion of files of the previous format.
#pragma once
#include <string_view>

#include "db/gamedb.h"
#include "db/inifile.h"

// The marker bytes that begin the lines of a record.
constexpr unsigned char keymarker = '%', titlemarker = '#', samplemarker = '^';
constexpr unsigned char exemarker = 128, extramarker = 129, basemarker = 130, codesmarker = '@';

// The option line holds the slots in this order: slot 8 (Mouse) comes after
// slot 12, and slots 9 to 12 move one place forward.
constexpr int slotofposition[optionslots] = {0, 1, 2,  3,  4,  5,  6,  7,  9,  10, 11, 12, 8,
                                             13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24};

// Codes read from an option line; positions from the terminating 'x' on
// hold 'x' (missing).
constexpr int codepositions = 40;
constexpr unsigned char endofcodes = 'x';
struct optioncodes {
    unsigned char code[codepositions];
};

// What the records of a format hold. Files of the previous format have no
// exe, extra or base lines (each game is given "MAME", "!none" and "!none"),
// their settings record's sample line is dropped, and their option lines
// hold fewer codes.
struct recordformat {
    bool programlines;  // the lines of markers 128, 129 and 130
    int gamecodes;      // option codes taken for a game or the default record
    int settingcodes;   // option codes taken for the settings record
};

// Reads every record of the bytes in the format into gamedb and sets
// count; shape tells what was seen.
readoutcome readrecords(std::string_view bytes, const recordformat& format, inishape& shape);

// Can the byte stand among the codes of an option line? Not the line ends,
// the record marker or the end of the codes.
bool standsinline(unsigned char code);
// Can the code stand in the slot: read back, is it the same code?
bool codestands(int slot, unsigned char code);

// Places a game's or the default record's codes in their slots and repairs
// them; only the first `used` positions are taken from the line.
void storegamecodes(const optioncodes& codes, int used, gameoptions& block);
// Reads the settings codes; only the first `used` positions are taken.
void storesettings(const optioncodes& codes, int used, feoptions& settings);


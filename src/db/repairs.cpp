// Option codes as they are stored: placement of the file positions in their
// slots, and the repairs that bring codes of older versions up to date.
#include <array>

#include "db/inifileparts.h"

namespace {

// One repair: a code from low to high either becomes value or has value
// added. A slot's repairs apply in table order, each to the result of the
// one before.
struct repair {
    int slot;
    unsigned char low, high;
    bool add;
    unsigned char value;
};

constexpr repair repairs[] = {
    {4, 'y', 'y', false, 'v'},  {4, 'b', 'b', false, 'v'},  {4, 'l', 'l', false, 'v'},
    {7, 't', 't', false, 'n'},  {7, '4', '4', false, 'y'},  {7, 'm', 'm', false, 'n'},
    {8, 'z', 'z', false, 'y'},
    {9, 'x', 'x', false, '0'},
    {10, 'x', 'x', false, 'y'},
    {11, 'x', 'x', false, 'n'},
    {12, 'x', 'x', false, 'A'}, {12, 'n', 'n', false, 'A'}, {12, 0, 64, true, 33},
    {12, 'l', 'l', false, 'I'}, {12, 'r', 'r', false, 'E'},
    {13, 'x', 'x', false, 'n'},
    {14, 'x', 'x', false, 'A'}, {14, 0, 64, true, 33},      {14, 101, 164, true, 33},
    {15, 'x', 'x', false, 'a'},
    {16, 'x', 'x', false, 'y'},
    {17, 'x', 'x', false, 'n'},
    {18, 'x', 'x', false, 150},
    {19, 'x', 'x', false, 'n'},
    {20, 'x', 'x', false, 'A'},
    {21, 'x', 'x', false, '0'},
    {22, 'x', 'x', false, 'y'},
    {23, 'x', 'x', false, 'n'},
    {24, 'x', 'x', false, 'y'},
};

// How each settings code is read: a digit (the code less '0') or the byte
// itself, and the value when the code is missing.
struct settingcode {
    unsigned char feoptions::*member;
    bool digit;
    unsigned char missing;
};

constexpr settingcode settingcodes[] = {
    {&feoptions::colourscheme, true, 0},   {&feoptions::flashing, false, 'n'},
    {&feoptions::cheats, true, 0},         {&feoptions::logdebug, false, 'n'},
    {&feoptions::rescanmode, true, 3},     {&feoptions::unsafevidmodes, true, 1},
};

}  // namespace

// Bytes that cannot stand among the codes of a line: the line ends (a line
// feed before a '%' would begin a record of its own) and the end of the
// codes.
bool standsinline(unsigned char code) {
    return code != '\r' && code != '\n' && code != keymarker && code != endofcodes;
}

namespace {

unsigned char repairedbytable(int slot, unsigned char code) {
    for (const repair& r : repairs) {
        if (r.slot == slot && code >= r.low && code <= r.high) {
            code = r.add ? static_cast<unsigned char>(code + r.value) : r.value;
        }
    }
    return code;
}

// Every slot's repair of every code and whether the code stands, worked out
// once from the table: a whole collection's codes are then looked up.
struct repairlookup {
    unsigned char result[optionslots][256];
    bool stands[optionslots][256];
    repairlookup() {
        for (int slot = 0; slot < optionslots; ++slot) {
            for (int code = 0; code < 256; ++code) {
                auto c = static_cast<unsigned char>(code);
                result[slot][code] = repairedbytable(slot, c);
                stands[slot][code] = standsinline(c) && result[slot][code] == c;
            }
        }
    }
};

const repairlookup& lookup() {
    static const repairlookup table;
    return table;
}

}  // namespace

unsigned char repaired(int slot, unsigned char code) { return lookup().result[slot][code]; }

bool codestands(int slot, unsigned char code) { return lookup().stands[slot][code]; }

namespace {

using slottable = std::array<unsigned char, 256>;

// What the repairs make of every byte in the slot: the table's repairs
// applied in order, each to the result of the one before, as repaired()
// applies them to one code.
slottable repairedcodes(int slot) {
    slottable t{};
    for (int code = 0; code < 256; ++code) t[code] = static_cast<unsigned char>(code);
    for (const repair& r : repairs) {
        if (r.slot != slot) continue;
        for (unsigned char& code : t)
            if (code >= r.low && code <= r.high) code = r.add ? static_cast<unsigned char>(code + r.value) : r.value;
    }
    return t;
}

// The code a slot keeps for every byte read, worked out once, so that
// loading a large collection costs a look-up a code. A code still missing,
// one that breaks the line, and one that the repairs would change again on
// the next load (a Rot/Flip or sample rate code that the added 33 leaves
// in range) take the slot's built-in value: what is saved reads back the
// same.
const std::array<slottable, optionslots>& storedcodes() {
    static const auto table = [] {
        std::array<slottable, optionslots> t{};
        for (int slot = 0; slot < optionslots; ++slot) {
            slottable once = repairedcodes(slot);
            for (int code = 0; code < 256; ++code) {
                unsigned char c = once[code];
                t[slot][code] = standsinline(c) && once[c] == c ? c : builtindefaults[slot];
            }
        }
        return t;
    }();
    return table;
}

}  // namespace

void storegamecodes(const optioncodes& codes, int used, gameoptions& block) {
    const auto& stored = storedcodes();
    for (int position = 0; position < optionslots; ++position) {
        int slot = slotofposition[position];
        block[slot] = stored[slot][position < used ? codes.code[position] : endofcodes];
    }
}

void storesettings(const optioncodes& codes, int used, feoptions& settings) {
    int position = 0;
    for (const settingcode& s : settingcodes) {
        unsigned char code = position < used ? codes.code[position] : endofcodes;
        ++position;
        if (!standsinline(code)) {
            settings.*s.member = s.missing;
        } else {
            settings.*s.member = s.digit ? static_cast<unsigned char>(code - '0') : code;
        }
    }
    if (settings.colourscheme > 2) settings.colourscheme = 0;
}

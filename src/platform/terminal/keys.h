// Every key the program knows, named once: the PC's extended keys by their
// scan codes, with the terminal sequences that give them, and the control
// characters it acts on. Any other ordinary key is its character in code
// page 437.
#pragma once
#include <string_view>

namespace platform {

// The scan codes of the extended keys.
enum class scan : unsigned char {
    f1 = 59, f2 = 60, f3 = 61, f4 = 62, f5 = 63, f6 = 64, f7 = 65, f8 = 66, f9 = 67, f10 = 68,
    home = 71, up = 72, pgup = 73, left = 75, right = 77, end = 79, down = 80, pgdn = 81,
    insert = 82, del = 83, ctrlend = 117, ctrlhome = 119,
};

// The control characters the program acts on.
namespace key {
constexpr unsigned char ctrla = 1, ctrle = 5, backspace = 8, tab = 9, ctrlenter = 10, enter = 13, ctrlr = 18,
                        escape = 27;
}  // namespace key

// One whole key: an ordinary key's character, or an extended key's scan
// code. The value made by default is no key.
struct keypress {
    bool extended = false;
    unsigned char code = 0;  // the character, or the scan code when extended

    constexpr keypress() = default;
    constexpr keypress(scan s) : extended(true), code(static_cast<unsigned char>(s)) {}
    static constexpr keypress character(unsigned char c) {
        keypress k;
        k.code = c;
        return k;
    }

    constexpr bool none() const { return !extended && code == 0; }
    constexpr bool ischaracter(unsigned char c) const { return !extended && code == c; }
    // Pre: extended.
    constexpr scan scancode() const { return static_cast<scan>(code); }
    friend constexpr bool operator==(keypress, keypress) = default;
};

// An extended key and what terminals send for it; 0 where a form gives
// no such key.
struct extendedkey {
    scan code;
    std::string_view name;
    char final;       // ESC [ x and ESC O x (with modifiers: ESC [ 1 ; m x)
    int tilde;        // ESC [ n ~ (with modifiers: ESC [ n ; m ~)
    int othertilde;   // the other number of a key that has two
    char linuxfinal;  // the Linux console's ESC [ [ x
};

constexpr extendedkey extendedkeys[] = {
    {scan::f1, "F1", 'P', 11, 0, 'A'},
    {scan::f2, "F2", 'Q', 12, 0, 'B'},
    {scan::f3, "F3", 'R', 13, 0, 'C'},
    {scan::f4, "F4", 'S', 14, 0, 'D'},
    {scan::f5, "F5", 0, 15, 0, 'E'},
    {scan::f6, "F6", 0, 17, 0, 0},
    {scan::f7, "F7", 0, 18, 0, 0},
    {scan::f8, "F8", 0, 19, 0, 0},
    {scan::f9, "F9", 0, 20, 0, 0},
    {scan::f10, "F10", 0, 21, 0, 0},
    {scan::home, "Home", 'H', 1, 7, 0},
    {scan::up, "Up", 'A', 0, 0, 0},
    {scan::pgup, "PgUp", 0, 5, 0, 0},
    {scan::left, "Left", 'D', 0, 0, 0},
    {scan::right, "Right", 'C', 0, 0, 0},
    {scan::end, "End", 'F', 4, 8, 0},
    {scan::down, "Down", 'B', 0, 0, 0},
    {scan::pgdn, "PgDn", 0, 6, 0, 0},
    {scan::insert, "Insert", 0, 2, 0, 0},
    {scan::del, "Delete", 0, 3, 0, 0},
    {scan::ctrlhome, "Ctrl+Home", 0, 0, 0, 0},
    {scan::ctrlend, "Ctrl+End", 0, 0, 0, 0},
};

// Extended keys that are other keys with Ctrl held (the modifier of
// ESC [ 1 ; 5 H); a terminal that sends no modifier gives the plain key.
struct ctrlkey {
    scan plain, withctrl;
};

constexpr ctrlkey ctrlkeys[] = {
    {scan::home, scan::ctrlhome},
    {scan::end, scan::ctrlend},
};

// Ordinary keys that terminals send as ESC O x.
struct sequencecharacter {
    unsigned char character;
    char final;
};

constexpr sequencecharacter sequencecharacters[] = {
    {key::enter, 'M'},  // the keypad's Enter
};

// The key's row of extendedkeys; nullptr for a code that is no extended key.
constexpr const extendedkey* findextended(unsigned char code) {
    for (const extendedkey& k : extendedkeys)
        if (static_cast<unsigned char>(k.code) == code) return &k;
    return nullptr;
}

}  // namespace platform

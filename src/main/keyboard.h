// The keyboard operations the whole program shares.
#pragma once

struct keypress {
    unsigned char extended;  // 1 for an extended key
    unsigned char code;      // character, or scan code when extended
};

// Returns at once; both bytes 0 when no key is waiting. (When nothing is
// waiting it first waits a few milliseconds for input without using the
// processor, so polling loops do not spin.)
keypress pollkey();
// Waits (without waking up meanwhile) until a key arrives and returns it.
keypress getkey();
// The one wait for any key: discards keys pressed before, waits, consumes
// a whole key, pauses 50 milliseconds.
void waitkey();
// Reads and discards every key code that is waiting.
void discardkeys();

// Scan codes of the extended keys.
namespace scan {
constexpr unsigned char up = 72, down = 80, left = 75, right = 77, home = 71, end = 79;
constexpr unsigned char pgup = 73, pgdn = 81, insert = 82, del = 83;
constexpr unsigned char f1 = 59, f2 = 60, f3 = 61, f4 = 62, f5 = 63, f6 = 64,
                        f7 = 65, f8 = 66, f9 = 67, f10 = 68;
}  // namespace scan

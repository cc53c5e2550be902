// What each slot of a game's option block means: its label, where it stands
// on the option pages, its codes in on-screen order and its help line.
#pragma once
#include <cstddef>
#include <cstdint>

// How an item's value is shown on its page.
enum class optionkind : std::uint8_t {
    yesno,     // "YES    NO" from column 62
    depth,     // Col.Depth: AUTO 16bit 8bit
    stretch,   // Stretch: AUTO YES NO
    vgafreq,   // AUTO 0 1 2 3
    rotflip,   // OFF RL RR FX FY
    text,      // a 17-cell value text from column 58
    samprate,  // a value text with the 16-bit mark
    percent,   // Flicker
    beam,      // Beam Size, two slots
};

// A code and the 17-cell text that shows it.
struct codetext {
    unsigned char code;
    const char* text;
};

// The codes of a list option, in on-screen order, with their texts.
struct codelist {
    const codetext* entries;
    int count;
};

// One editable item, in the editor's order.
struct optionitem {
    std::uint8_t slot;
    std::uint8_t page;  // 1 or 2
    std::uint8_t row;
    optionkind kind;
    const char* label;  // drawn from column 45 in the labels' attribute
    const codelist* codes = nullptr;  // a value text's codes, in on-screen order
};

constexpr int itemcount = 23;
constexpr int firstpage2item = 13;
extern const optionitem optionitems[itemcount];
// The help line of each item, shown on the bottom row while it is edited.
extern const char* const helplines[itemcount];

constexpr int valuecolumn = 58;
constexpr int valuewidth = 17;
constexpr int labelcolumn = 45;

extern const codelist videocodes;      // slot 4
extern const codelist vesacodes;       // slot 9
extern const codelist joystickcodes;   // slot 7
extern const codelist compresscodes;   // slot 3
extern const codelist soundcodes;      // slot 2
extern const codelist frameskipcodes;  // slot 1 (texts only for z, a, b)
// The six sample rates, 'A' to 'F' (and 165 to 170 for 16-bit samples).
extern const char* const sampleratetexts[6];

extern const char* const invalidtext;  // " Invalid/Unknown "

// Position of code in the list, or -1.
int findcode(const codelist& list, unsigned char code);
// The text of code, or nullptr when the code is not in the list.
const char* codetextof(const codelist& list, unsigned char code);

// The Rot/Flip flags: the code is 'A' plus the flags that are on.
namespace rotflipflag {
constexpr int rl = 8, rr = 4, fx = 2, fy = 1;
constexpr unsigned char off = 'A', last = 'L';
}  // namespace rotflipflag

// Byte values of the numeric slots.
constexpr unsigned char flickerzero = 150, flickerfull = 250;
constexpr unsigned char sixteenbitrate = 165;  // 'A' + 100: 16-bit 44Khz
constexpr unsigned char beamwholebase = 64;    // slot 20: 64 + whole part
constexpr int beamtenthsslot = 21;             // the Beam Size's second slot: '0' + tenths
constexpr unsigned char beamnarrow = 'A', beamwide = 'P';

// The header of each option page, 26 cells.
extern const char* const pageheaders[2];
// The page (1 or 2) that holds an item.
inline int pageofitem(int item) { return item < firstpage2item ? 1 : 2; }

// Video modes that leave the Vesa Size without effect.
bool vesaunused(unsigned char videocode);

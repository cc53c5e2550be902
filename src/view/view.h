// The game information viewer and the screenshot viewer.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/terminal/keys.h"

void showgameinfo(int index);
// Reads a line (at most 80 characters) into line; false at the end of the file.
bool readtextline(std::FILE* file, std::string& line);
int findtext(const std::string& text, const std::string& pattern);
void findtableentry(std::FILE* file, const char* name, std::string& line);
void findinstructions(std::FILE* file, const char* name, std::string* lines, int first);
extern std::string infolines[24];

struct pcxmode {
    std::int32_t width, height, driver;
    std::uint8_t unsafe;
};
extern const pcxmode pcxmodes[16];

// The graphics drivers of the mode table, as the PC's graphics library
// numbered them (four letters in one number). Here every mode is a window
// of the mode's size, whatever its driver.
namespace pcxdriver {
constexpr std::int32_t fourletters(char a, char b, char c, char d) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) << 24 | static_cast<std::uint32_t>(b) << 16 |
                                     static_cast<std::uint32_t>(c) << 8 | static_cast<std::uint32_t>(d));
}
constexpr std::int32_t modex = fourletters('M', 'O', 'D', 'X');
constexpr std::int32_t vga = fourletters('V', 'G', 'A', ' ');
constexpr std::int32_t vesa1 = fourletters('V', 'B', 'E', '1');
}  // namespace pcxdriver

// Where a picture of that size is shown: the entry of pcxmodes (the first
// that holds it, skipping unsafe ones when unsafevidmodes is 0) and the
// picture's top left corner in that mode, centred. Entry -1: wider than
// 1024 or higher than 768, not shown at all.
struct pcxplacement {
    int entry;
    int left, top;
};
pcxplacement placepicture(int width, int height, int unsafevidmodes);

void showpicture(int index);
int showpcx(const std::string& path, int unsafevidmodes);
// showpcx with the caption on the bottom row of the text screen (none when
// empty); key is the key that ended the viewing (no key for one typed in
// the window, or when nothing was shown).
int showpcxcaptioned(const std::string& path, int unsafevidmodes, const std::string& caption,
                     platform::keypress& key);

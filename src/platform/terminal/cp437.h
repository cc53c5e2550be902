// Code page 437, the PC's character set, and Unicode.
#pragma once
#include <string>
#include <string_view>

namespace platform {

// The character the PC showed for each byte: the glyphs of 1 to 31 and
// 127, the letters, frames and graphics of 128 to 255. Byte 0 shows blank.
extern const char32_t cp437tounicode[256];

// The byte of a character typed (printable ASCII and 128 to 255 only);
// -1 when the code page has no such character.
int unicodetocp437(char32_t c);

// Appends the UTF-8 form of the character.
void appendutf8(std::string& out, char32_t c);

// The length (2 to 4) of the UTF-8 sequence the byte begins, with the
// character's bits it carries in `bits`; 0 for a byte that begins none.
std::size_t utf8lead(unsigned char lead, char32_t& bits);

// Text of the program (code page 437) for the system (UTF-8): the bytes
// 128 to 255 become their characters, the others stay.
std::string cp437toutf8(std::string_view text);
// Text from the system for the program: each well-formed UTF-8 sequence
// becomes its code page 437 byte, or '?' where the code page lacks the
// character; every other byte stays as it is (text already in the code
// page, as DOS programs wrote it).
std::string utf8tocp437(std::string_view text);

}  // namespace platform

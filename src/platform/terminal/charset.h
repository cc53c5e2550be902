// The character set the locale shows, and how the screen's cells (code
// page 437) go out in it: UTF-8 as they are; otherwise the frames in the
// terminal's own line-drawing set where it has one, else in the nearest
// ASCII, and every other character the locale lacks as its nearest
// equivalent.
#pragma once
#include <array>
#include <string>
#include <utility>

namespace platform {

enum class charset { utf8, latin1, latin9, ascii };

// The set of the locale named by LC_ALL, else LC_CTYPE, else LANG (empty
// values count as unset); `codeset` is what the C library says of that
// locale (nl_langinfo), null when it does not know it. UTF-8 when the
// locale says so, and when all three are unset.
charset charsetfor(const char* lcall, const char* lcctype, const char* lang, const char* codeset);
// The same from the environment.
charset localecharset();

// The character a byte of 128 to 255 stands for in a one-byte set
// (Latin-1, Latin-9); 0 for the control bytes 128 to 159, and in UTF-8 and
// ASCII, where no byte above 127 stands alone.
char32_t singlebytecharacter(charset set, unsigned char byte);

// A terminal's line-drawing set as its terminfo entry describes it:
// the bytes that switch it on and off (and enable it once), and for each
// VT100 line-drawing letter ('q' a horizontal line, 'l' a top left corner,
// ...) the byte to send, 0 where the terminal lacks it.
struct lineset {
    std::string enable, enter, leave;
    std::array<char, 128> letters{};
    bool usable() const { return !enter.empty() && !leave.empty(); }
};

// From the terminfo capabilities enacs, smacs, rmacs and acsc.
lineset linesetfrom(const char* enable, const char* enter, const char* leave, const char* acsc);
// The terminal's, from its terminfo entry; empty where there is none.
lineset terminallineset(const char* term);

// Turns cells into bytes for the terminal. Keeps track of the line-drawing
// set: ended() gives the bytes that switch it off again.
class glyphwriter {
public:
    glyphwriter() = default;
    glyphwriter(charset set, lineset lines) : set(set), lines(std::move(lines)) {}

    bool utf8() const { return set == charset::utf8; }
    // Sent once when the full screen starts: enables the line-drawing set.
    std::string enablebytes() const { return usesdrawing() ? lines.enable : ""; }
    // The cell's character (a code page 437 byte).
    void append(std::string& out, unsigned char c);
    // Plain text in the locale's set, never the line-drawing set (a
    // window's title).
    void appendtext(std::string& out, unsigned char c) const;
    // The bytes that leave the line-drawing set, when it is on.
    void end(std::string& out);

private:
    // The character of the locale's set, or -1.
    int localebyte(char32_t u) const;
    bool usesdrawing() const { return set != charset::utf8 && lines.usable(); }

    charset set = charset::utf8;
    lineset lines;
    bool drawing = false;  // the line-drawing set is on
};

// The nearest printable ASCII character of a code page 437 byte.
char nearestascii(unsigned char c);

}  // namespace platform

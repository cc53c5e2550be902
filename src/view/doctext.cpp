/*
 * Turns documentation text into lines for an 80-column screen in code page 437. The three public
 * functions work as separate stages: decodeentities yields UTF-8, nearestcp437 turns UTF-8 into
 * one byte per character, and screenlines counts those bytes as columns. That order matters, since
 * decoding later would leave characters unconverted and cutting earlier would count UTF-8 bytes
 * instead of characters. They share only constant tables, and broken input is carried through
 * instead of reported.
 */
#include "view/doctext.h"

#include <algorithm>
#include <cstdint>

#include "platform/terminal/cp437.h"

namespace {

constexpr std::size_t screenwidth = 80;

struct namedentity {
    std::string_view name;
    char32_t character;
};
constexpr namedentity namedentities[] = {
    {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''},
};

// The character of "#65", "#x41" or a named entity; 0 when none.
char32_t entitycharacter(std::string_view name) {
    for (const namedentity& e : namedentities)
        if (e.name == name) return e.character;
    if (name.size() < 2 || name[0] != '#') return 0;
    bool hex = name[1] == 'x' || name[1] == 'X';
    std::string_view digits = name.substr(hex ? 2 : 1);
    // Eight digits cannot overflow 32 bits, even as FFFFFFFF, so the range check at the end sees
    // the true value.
    if (digits.empty() || digits.size() > 8) return 0;
    std::uint32_t value = 0;
    for (char c : digits) {
        int digit = c >= '0' && c <= '9' ? c - '0'
                  : hex && c >= 'a' && c <= 'f' ? c - 'a' + 10
                  : hex && c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
        if (digit < 0) return 0;
        value = value * (hex ? 16 : 10) + static_cast<std::uint32_t>(digit);
    }
    // Zero means "no character" to the caller, so "&#0;" is refused along with surrogates and
    // values past U+10FFFF, and its text stays as written.
    bool valid = value > 0 && value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
    return valid ? static_cast<char32_t>(value) : 0;
}

// Characters the code page lacks, written with several of its own.
struct spelled {
    char32_t character;
    std::string_view text;
};
constexpr spelled spelledcharacters[] = {
    {0x00C6, "AE"}, {0x00E6, "ae"}, {0x0132, "IJ"}, {0x0133, "ij"}, {0x0152, "OE"}, {0x0153, "oe"},
    {0x00A9, "(c)"}, {0x00AE, "(R)"}, {0x2122, "TM"}, {0x2026, "..."}, {0x00BE, "3/4"}, {0x2030, "%o"},
    {0x20AC, "EUR"}, {0x2190, "<-"}, {0x2192, "->"}, {0x21D0, "<="}, {0x21D2, "=>"}, {0x2194, "<->"},
};

// One character for many: punctuation and the like.
struct lookalike {
    char32_t first, last;
    char byte;
};
constexpr lookalike lookalikes[] = {
    {0x00A0, 0x00A0, ' '}, {0x00AD, 0x00AD, '-'}, {0x00B4, 0x00B4, '\''}, {0x00B8, 0x00B8, ','},
    {0x00B9, 0x00B9, '1'}, {0x00B3, 0x00B3, '3'}, {0x00D7, 0x00D7, 'x'}, {0x02BC, 0x02BC, '\''},
    {0x02C6, 0x02C6, '^'}, {0x02DC, 0x02DC, '~'}, {0x2000, 0x200A, ' '}, {0x200B, 0x200D, 0},
    {0x2010, 0x2015, '-'}, {0x2018, 0x201B, '\''}, {0x201C, 0x201F, '"'}, {0x2022, 0x2022, '\xF9'},
    {0x2032, 0x2032, '\''}, {0x2033, 0x2033, '"'}, {0x2039, 0x2039, '<'}, {0x203A, 0x203A, '>'},
    {0x2212, 0x2212, '-'}, {0x2605, 0x2606, '*'}, {0x3000, 0x3000, ' '}, {0xFEFF, 0xFEFF, 0},
};

// The plain letters of U+00C0 to U+017F.
constexpr std::string_view latinletters =
    "AAAAAAACEEEEIIIIDNOOOOOxOUUUUYTsaaaaaaaceeeeiiiidnooooo/ouuuuyty"
    "AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGgGgGgHhHhIiIiIiIiIiJjJjKkkLlLlLlLlLlNnNnNnnNnOoOoOoOo"
    "RrRrRrSsSsSsSsTtTtTtUuUuUuUuUuUuWwYyYZzZzZzs";

// The nearest equivalent of a character the code page lacks.
void appendnearest(std::string& out, char32_t c) {
    // The tables are tried in order and the first match wins. U+00C6 must be found here to become
    // "AE", as latinletters would give just "A".
    for (const spelled& s : spelledcharacters)
        if (s.character == c) {
            out.append(s.text);
            return;
        }
    for (const lookalike& l : lookalikes)
        if (c >= l.first && c <= l.last) {
            // A byte of 0 marks a character that is dropped, such as the zero-width ones from
            // U+200B to U+200D.
            if (l.byte) out.push_back(l.byte);
            return;
        }
    // The string is indexed by distance from U+00C0: U+00C8 is at 8, an 'E'. An entry added or
    // removed would shift the letters after it.
    if (c >= 0x00C0 && c < 0x00C0 + latinletters.size()) return out.push_back(latinletters[c - 0x00C0]);
    // Full-width forms of the ASCII characters.
    if (c >= 0xFF01 && c <= 0xFF5E) return out.push_back(static_cast<char>(c - 0xFF01 + '!'));
    out.push_back('?');
}

void appendcharacter(std::string& out, char32_t c) {
    // Line ends would become blanks here too, so nearestcp437 handles them before it calls this.
    if (c < 0x20 || c == 0x7F) return out.push_back(' ');
    int byte = platform::unicodetocp437(c);
    if (byte >= 0) return out.push_back(static_cast<char>(byte));
    appendnearest(out, c);
}

// The length of the well-formed UTF-8 sequence at the start of the bytes
// and its character, or 0.
std::size_t utf8character(std::string_view bytes, char32_t& c) {
    // The bytes must not be empty, as the first is read unchecked. On a result of 0, c may already
    // be changed and must not be used.
    std::size_t length = platform::utf8lead(static_cast<unsigned char>(bytes[0]), c);
    if (length == 0 || bytes.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        unsigned char b = static_cast<unsigned char>(bytes[i]);
        if ((b & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits. For E2 80 A6 the lead leaves 2, then come 0x80 and
        // 0x2026, the ellipsis.
        c = (c << 6) | (b & 0x3F);
    }
    bool overlong = (length == 3 && c < 0x800) || (length == 4 && c < 0x10000);
    bool surrogate = c >= 0xD800 && c <= 0xDFFF;
    return overlong || surrogate || c > 0x10FFFF ? 0 : length;
}

}  // namespace

std::string decodeentities(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        std::size_t amp = text.find('&', at);
        out.append(text.substr(at, amp == std::string_view::npos ? std::string_view::npos : amp - at));
        if (amp == std::string_view::npos) break;
        std::size_t semi = text.find(';', amp);
        // A reference reaches at most ten bytes from '&' to ';', enough for "&#x10FFFF;", so a
        // distant semicolon does not count.
        char32_t c = semi != std::string_view::npos && semi - amp <= 10
                         ? entitycharacter(text.substr(amp + 1, semi - amp - 1)) : 0;
        // Only the '&' is passed over, so a real reference behind it is still found: in "AT&T
        // &lt;" the first '&' stays and "&lt;" becomes '<'. Decoded text is not scanned again, so
        // "&amp;lt;" ends as "&lt;".
        if (c == 0) {
            out.push_back('&');
            at = amp + 1;
            continue;
        }
        platform::appendutf8(out, c);
        at = semi + 1;
    }
    return out;
}

std::string nearestcp437(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        unsigned char b = static_cast<unsigned char>(text[at]);
        char32_t c = b;
        std::size_t length = b >= 0x80 ? utf8character(text.substr(at), c) : 1;
        // Stepping over just one byte lets UTF-8 that follows a stray byte be recognised again.
        if (length == 0) {
            out.push_back(static_cast<char>(b));
            ++at;
            continue;
        }
        if (c == '\r' || c == '\n') out.push_back(static_cast<char>(c));
        else appendcharacter(out, c);
        at += length;
    }
    return out;
}

std::vector<std::string> screenlines(std::string_view text) {
    std::vector<std::string> lines(1);
    for (char c : text) {
        if (c == '\r') continue;
        if (c == '\n') {
            lines.emplace_back();
            continue;
        }
        // The cut waits for an 81st character, so a line of exactly 80 followed by a line end
        // leaves no empty line behind it.
        if (lines.back().size() == screenwidth) lines.emplace_back();
        lines.back().push_back(c);
    }
    auto blank = [](const std::string& line) {
        return std::all_of(line.begin(), line.end(), [](char c) { return c == ' '; });
    };
    while (!lines.empty() && blank(lines.back())) lines.pop_back();
    // Blank lines within the text stay. If all were blank, the list is already empty here and the
    // result is empty.
    auto first = std::find_if_not(lines.begin(), lines.end(), blank);
    lines.erase(lines.begin(), first);
    return lines;
}

#include "platform/terminal/keydecoder.h"

#include <array>

#include "platform/terminal/answers.h"
#include "platform/terminal/cp437.h"

namespace platform {

namespace {

constexpr unsigned char esc = 0x1B;
constexpr std::size_t longestsequence = 32;

// One escape sequence made uniform: ESC [ and ESC O forms alike.
struct sequence {
    char introducer = '[';   // '[' or 'O'
    bool privateform = false;  // parameters beginning < = > ? or intermediates
    std::array<int, 4> params{};
    int paramcount = 0;
    char final = 0;
};

keymatch swallow(std::size_t length) { return {match::none, length, {}}; }
keymatch partial() { return {match::partial, 0, {}}; }
keymatch character(std::size_t length, unsigned char c) {
    return {match::complete, length, keypress::character(c)};
}
keymatch extended(std::size_t length, scan code) { return {match::complete, length, code}; }

// The extended key whose row the test picks; nullptr when none.
template <typename test>
const extendedkey* findkey(test matches) {
    for (const extendedkey& k : extendedkeys)
        if (matches(k)) return &k;
    return nullptr;
}

const extendedkey* byfinal(char final) {
    return final ? findkey([final](const extendedkey& k) { return k.final == final; }) : nullptr;
}
const extendedkey* bytilde(int number) {
    return number ? findkey([number](const extendedkey& k) { return k.tilde == number || k.othertilde == number; })
                  : nullptr;
}
const extendedkey* bylinuxfinal(char final) {
    return final ? findkey([final](const extendedkey& k) { return k.linuxfinal == final; }) : nullptr;
}

int characterbyfinal(char final) {
    for (const auto& c : sequencecharacters)
        if (c.final == final) return c.character;
    return -1;
}

// A character with modifiers (xterm's CSI 27;m;c~ and kitty's CSI c;m u).
keymatch modifiedcharacter(std::size_t length, int code, int modifiers) {
    bool ctrl = modifiers > 0 && ((modifiers - 1) & 4);
    if (code == '\r') return character(length, ctrl ? key::ctrlenter : key::enter);
    if (code == '\t' || code == esc || code == '\b') return character(length, static_cast<unsigned char>(code));
    if (code == 0x7F) return character(length, key::backspace);
    if (ctrl && ((code >= 'a' && code <= 'z') || (code >= 'A' && code <= '_')))
        return character(length, static_cast<unsigned char>(code & 0x1F));
    if (code >= 32 && code < 127) return character(length, static_cast<unsigned char>(code));
    int b = code > 127 ? unicodetocp437(static_cast<char32_t>(code)) : -1;
    if (b < 0) return swallow(length);
    return character(length, static_cast<unsigned char>(b));
}

keymatch lookupsequence(const sequence& s, std::size_t length) {
    if (s.privateform) return swallow(length);
    int first = s.paramcount > 0 ? s.params[0] : 0;
    int second = s.paramcount > 1 ? s.params[1] : 1;
    const extendedkey* found = nullptr;
    if (s.final == '~') {
        if (first == 27 && s.paramcount >= 3) return modifiedcharacter(length, s.params[2], second);
        found = bytilde(first);
    } else if (s.final == 'u' && s.introducer == '[') {
        return modifiedcharacter(length, first, second);
    } else {
        found = byfinal(s.final);
        if (!found && s.introducer == 'O') {
            int c = characterbyfinal(s.final);
            if (c >= 0) return character(length, static_cast<unsigned char>(c));
        }
    }
    if (!found) return swallow(length);
    if (second > 1 && ((second - 1) & 4))
        for (const ctrlkey& k : ctrlkeys)
            if (k.plain == found->code) return extended(length, k.withctrl);
    return extended(length, found->code);
}

// Pre: ESC and the introducer ('[' or 'O') have just been read.
keymatch matchsequence(std::string_view bytes, char introducer) {
    sequence s;
    s.introducer = introducer;
    std::size_t i = 2;
    bool innumber = false;
    for (; i < bytes.size() && (i < longestsequence || (s.privateform && i < longestanswer)); ++i) {
        unsigned char c = static_cast<unsigned char>(bytes[i]);
        if (c >= '0' && c <= '9') {
            if (!innumber && s.paramcount < 4) ++s.paramcount;
            innumber = true;
            if (s.params[s.paramcount - 1] < 100000)
                s.params[s.paramcount - 1] = s.params[s.paramcount - 1] * 10 + (c - '0');
        } else if (c == ';' || c == ':') {
            if (!innumber && s.paramcount < 4) ++s.paramcount;  // an empty parameter
            innumber = false;
        } else if ((c >= 0x3C && c <= 0x3F) || (c >= 0x20 && c <= 0x2F)) {
            s.privateform = true;
        } else if (c >= 0x40 && c <= 0x7E) {
            s.final = static_cast<char>(c);
            return lookupsequence(s, i + 1);
        } else {
            return swallow(i);  // a stray byte ends the broken sequence; it is read afresh
        }
    }
    if (i >= longestsequence && !(s.privateform && i < longestanswer)) return swallow(i);
    return partial();
}

// Pre: bytes begin with ESC _ or ESC P, a string (an application program
// command, device control) that ends at ESC \.
keymatch matchstring(std::string_view bytes) {
    std::size_t end = bytes.find("\x1b\\", 2);
    if (end != std::string_view::npos) return swallow(end + 2);
    if (bytes.size() >= longestanswer) return swallow(bytes.size());
    return partial();
}

// Pre: bytes[0] is ESC.
keymatch matchescape(std::string_view bytes) {
    if (bytes.size() < 2) return partial();
    unsigned char next = static_cast<unsigned char>(bytes[1]);
    if (next == '[') {
        if (bytes.size() < 3) return partial();
        if (bytes[2] != '[') return matchsequence(bytes, '[');
        if (bytes.size() < 4) return partial();
        const extendedkey* found = bylinuxfinal(bytes[3]);
        return found ? extended(4, found->code) : swallow(4);
    }
    if (next == 'O') {
        if (bytes.size() < 3) return partial();
        return matchsequence(bytes, 'O');
    }
    if (next == '_' || next == 'P') return matchstring(bytes);
    // Escape followed by a control key or a character that is not 7-bit
    // printable: the Escape stands alone and the next byte is read afresh.
    if (next < 0x20 || next >= 0x7F) return character(1, esc);
    return swallow(2);  // Alt and a key: no PC code
}

// Pre: bytes[0] is 0x80 or above.
keymatch matchutf8(std::string_view bytes) {
    char32_t c = 0;
    std::size_t length = utf8lead(static_cast<unsigned char>(bytes[0]), c);
    if (length == 0) return swallow(1);
    for (std::size_t i = 1; i < length; ++i) {
        if (i >= bytes.size()) return partial();
        unsigned char b = static_cast<unsigned char>(bytes[i]);
        if ((b & 0xC0) != 0x80) return swallow(i);
        c = (c << 6) | (b & 0x3F);
    }
    int cp = unicodetocp437(c);
    if (cp < 128) return swallow(length);  // lacking, or an overlong ASCII form
    return character(length, static_cast<unsigned char>(cp));
}

// Pre: c is 0x80 or above, in a set of one byte a character.
keymatch matchsinglebyte(unsigned char c, charset typed) {
    char32_t u = singlebytecharacter(typed, c);
    int cp = u ? unicodetocp437(u) : -1;
    if (cp < 128) return swallow(1);  // a control byte, or lacking from the code page
    return character(1, static_cast<unsigned char>(cp));
}

bool singlebyte(charset set) { return set == charset::latin1 || set == charset::latin9; }

}  // namespace

keymatch matchkey(std::string_view bytes, charset typed) {
    unsigned char c = static_cast<unsigned char>(bytes[0]);
    if (c == esc) return matchescape(bytes);
    if (c == 0x7F || c == '\b') return character(1, key::backspace);
    if (c == 0) return swallow(1);  // a character 0 would read as no key
    if (c >= 0x80) return singlebyte(typed) ? matchsinglebyte(c, typed) : matchutf8(bytes);
    return character(1, c);
}

keymatch matchtimedout(std::string_view bytes) {
    if (bytes.size() == 1 && static_cast<unsigned char>(bytes[0]) == esc) return character(1, esc);
    return swallow(bytes.size());
}

void keydecoder::feed(std::string_view bytes, std::int64_t now) {
    if (bytes.empty()) return;
    held.append(bytes);
    decode(false);
    heldsince = now;  // the wait for the rest runs from the last byte
}

void keydecoder::tick(std::int64_t now) {
    if (!held.empty() && now >= deadline()) decode(true);
}

void keydecoder::finish() {
    if (!held.empty()) decode(true);
}

keypress keydecoder::takekey() {
    keypress k = keys.front();
    keys.pop_front();
    return k;
}

void keydecoder::clear() {
    held.clear();
    keys.clear();
}

void keydecoder::decode(bool timedout) {
    std::size_t at = 0;
    while (at < held.size()) {
        std::string_view rest(held.data() + at, held.size() - at);
        keymatch m = matchkey(rest, typed);
        if (m.kind == match::partial) {
            if (!timedout) break;
            m = matchtimedout(rest);
        }
        if (m.kind == match::complete) keys.push_back(m.key);
        at += m.length;
    }
    held.erase(0, at);
}

}  // namespace platform

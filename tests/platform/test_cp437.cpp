#include <gtest/gtest.h>

#include <string>

#include "platform/terminal/cp437.h"

namespace {

struct glyph {
    int byte;
    const char* utf8;
};

// The frames of the dialogs, the glyphs below 32 and the upper half.
const glyph glyphs[] = {
    {0xDA, "┌"}, {0xC4, "─"}, {0xBF, "┐"}, {0xB3, "│"}, {0xC3, "├"}, {0xB4, "┤"},
    {0xC0, "└"}, {0xD9, "┘"}, {0xC9, "╔"}, {0xCD, "═"}, {0xBC, "╝"}, {0xDB, "█"},
    {0xB0, "░"}, {0x01, "☺"}, {0x03, "♥"}, {0x10, "►"}, {0x18, "↑"}, {0x1F, "▼"},
    {0x7F, "⌂"}, {0x80, "Ç"}, {0x81, "ü"}, {0x9B, "¢"}, {0x9E, "₧"}, {0xA8, "¿"},
    {0xE0, "α"}, {0xE1, "ß"}, {0xE3, "π"}, {0xF8, "°"}, {0xFD, "²"}, {0xFE, "■"},
    {0x41, "A"}, {0x20, " "}, {0x00, " "},
};

TEST(cp437, EachByteShowsAsThePcShowedIt) {
    for (const glyph& g : glyphs) {
        std::string s;
        platform::appendutf8(s, platform::cp437tounicode[g.byte]);
        EXPECT_EQ(s, g.utf8) << "byte " << g.byte;
    }
}

TEST(cp437, TheReverseGivesBackEveryPrintableByte) {
    for (int b = 32; b < 256; ++b) {
        if (b == 127) continue;
        EXPECT_EQ(platform::unicodetocp437(platform::cp437tounicode[b]), b) << "byte " << b;
    }
}

TEST(cp437, CharactersTheCodePageLacksHaveNoByte) {
    EXPECT_EQ(platform::unicodetocp437(U'€'), -1);
    EXPECT_EQ(platform::unicodetocp437(U'☺'), -1);  // glyphs of control codes are not typed
    EXPECT_EQ(platform::unicodetocp437(0x7F), -1);
}

TEST(cp437, EveryByteHasItsOwnCharacterExceptTheBlanks) {
    for (int a = 1; a < 256; ++a)
        for (int b = a + 1; b < 256; ++b)
            if (platform::cp437tounicode[a] == platform::cp437tounicode[b])
                ADD_FAILURE() << a << " and " << b << " show alike";
}

TEST(cp437, TextCrossesToAndFromUtf8) {
    const struct {
        const char* program;  // code page 437
        const char* system;   // UTF-8
    } cases[] = {
        {"plain ascii", "plain ascii"},
        {"Caf\x82 Racer", "Café Racer"},
        {"-\xE1\x81", "-ßü"},
        {"r\x94mer", "römer"},
        {"\xC9\xCD\xBB", "╔═╗"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::cp437toutf8(c.program), c.system);
        EXPECT_EQ(platform::utf8tocp437(c.system), c.program);
    }
    // What the code page lacks becomes '?'; bytes that are no UTF-8 (a list
    // a DOS program wrote) stay as they are.
    EXPECT_EQ(platform::utf8tocp437("5 €"), "5 ?");
    EXPECT_EQ(platform::utf8tocp437("Caf\x82"), "Caf\x82");
    EXPECT_EQ(platform::utf8tocp437("\xC3"), "\xC3");            // cut short
    EXPECT_EQ(platform::utf8tocp437("\xC0\xA9"), "\xC0\xA9");  // overlong
    EXPECT_EQ(platform::utf8tocp437("\xED\xA0\x80"), "\xED\xA0\x80");  // a surrogate
}

}  // namespace

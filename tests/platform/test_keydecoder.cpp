/*
 * Checks how the bytes a terminal sends become the key codes of a PC. The tables feed each byte
 * string at one moment, let the clock run far past the wait and compare everything that comes out.
 * Other tests feed pieces at chosen times, because a lone Escape and the start of a sequence look
 * the same until more bytes arrive or the wait ends. An extended key takes two codes, a 0 and then
 * its scan code, so callers have to take codes until none is left. A last run with random pieces
 * checks that these pairs never come apart.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/keydecoder.h"

namespace {

using platform::keydecoder;

// Everything the bytes give when they arrive at once and nothing follows.
std::vector<int> decodeall(std::string_view bytes) {
    keydecoder d;
    d.feed(bytes, 0);
    // Far beyond the default wait, which is under 50, so a held Escape or an unfinished sequence
    // is settled before the codes are taken.
    d.tick(1000);
    std::vector<int> out;
    while (d.haskey()) out.push_back(d.takecode());
    return out;
}

struct keycase {
    const char* name;
    std::string bytes;
    std::vector<int> codes;
};

// The two codes of an extended key: the up arrow, scan code 72, is {0, 72}.
std::vector<int> ext(int scan) { return {0, scan}; }

// The number after the semicolon is 1 plus the modifiers, so 2 is Shift and 5 is Ctrl; arrows and
// function keys give the same code with or without them. Ctrl with a letter gives its control
// code, 97 becoming 1, but Ctrl with @ would give 0, the mark of an extended key, so the plain @
// is kept. Sequences without a code are swallowed whole. Some literals are split in two because a
// hex escape takes every hex digit that follows it.
const keycase keycases[] = {
    {"letter", "a", {'a'}},
    {"return", "\r", {13}},
    {"ctrl j is ctrl return", "\n", {10}},
    {"tab", "\t", {9}},
    {"ctrl c is a character", "\x03", {3}},
    {"ctrl z is a character", "\x1a", {26}},
    {"delete byte is backspace", "\x7f", {8}},
    {"ctrl h is backspace", "\x08", {8}},
    {"lone escape", "\x1b", {27}},
    {"two escapes", "\x1b\x1b", {27, 27}},
    {"up csi", "\x1b[A", ext(72)},
    {"down csi", "\x1b[B", ext(80)},
    {"right csi", "\x1b[C", ext(77)},
    {"left csi", "\x1b[D", ext(75)},
    {"up ss3", "\x1bOA", ext(72)},
    {"left ss3", "\x1bOD", ext(75)},
    {"home csi", "\x1b[H", ext(71)},
    {"end csi", "\x1b[F", ext(79)},
    {"home ss3", "\x1bOH", ext(71)},
    {"end ss3", "\x1bOF", ext(79)},
    {"home 1 tilde", "\x1b[1~", ext(71)},
    {"end 4 tilde", "\x1b[4~", ext(79)},
    {"home 7 tilde", "\x1b[7~", ext(71)},
    {"end 8 tilde", "\x1b[8~", ext(79)},
    {"insert", "\x1b[2~", ext(82)},
    {"delete", "\x1b[3~", ext(83)},
    {"page up", "\x1b[5~", ext(73)},
    {"page down", "\x1b[6~", ext(81)},
    {"f1 ss3", "\x1bOP", ext(59)},
    {"f2 ss3", "\x1bOQ", ext(60)},
    {"f3 ss3", "\x1bOR", ext(61)},
    {"f4 ss3", "\x1bOS", ext(62)},
    {"f1 tilde", "\x1b[11~", ext(59)},
    {"f5", "\x1b[15~", ext(63)},
    {"f6", "\x1b[17~", ext(64)},
    {"f7", "\x1b[18~", ext(65)},
    {"f8", "\x1b[19~", ext(66)},
    {"f9", "\x1b[20~", ext(67)},
    {"f10", "\x1b[21~", ext(68)},
    {"linux f1", "\x1b[[A", ext(59)},
    {"linux f5", "\x1b[[E", ext(63)},
    {"ctrl up", "\x1b[1;5A", ext(72)},
    {"shift f1", "\x1b[1;2P", ext(59)},
    {"ctrl page down", "\x1b[6;5~", ext(81)},
    {"modifyotherkeys ctrl return", "\x1b[27;5;13~", {10}},
    {"modifyotherkeys shift return", "\x1b[27;2;13~", {13}},
    {"kitty ctrl return", "\x1b[13;5u", {10}},
    {"kitty plain return", "\x1b[13u", {13}},
    {"kitty ctrl a", "\x1b[97;5u", {1}},
    {"ctrl at would read as an extended key", "\x1b[27;5;64~", {'@'}},
    {"keypad enter", "\x1bOM", {13}},
    {"utf8 e acute", "\xc3\xa9", {0x82}},
    {"utf8 sharp s", "\xc3\x9f", {0xE1}},
    {"utf8 box drawing", "\xe2\x94\x80", {0xC4}},
    {"utf8 missing from the code page", "\xe2\x82\xac", {}},
    {"utf8 broken", "\xc3" "A", {'A'}},
    {"unknown csi swallowed", "\x1b[99xE", {'E'}},
    {"f12 swallowed", "\x1b[24~", {}},
    {"private form swallowed", "\x1b[?1;2cE", {'E'}},
    {"alt letter swallowed", "\x1b" "e", {}},
    {"cut sequence swallowed", "\x1b[1;", {}},
    {"nul dropped", std::string(1, '\0'), {}},
    {"keys in a row", "x\x1b[Ay\r", {'x', 0, 72, 'y', 13}},
    {"escape then control", "\x1b\r", {27, 13}},
};

class decoding : public ::testing::TestWithParam<keycase> {};

TEST_P(decoding, BytesGiveTheirPcCodes) {
    EXPECT_EQ(decodeall(GetParam().bytes), GetParam().codes);
}

INSTANTIATE_TEST_SUITE_P(keys, decoding, ::testing::ValuesIn(keycases), [](const auto& info) {
    // Test names may not hold blanks, so other characters become underscores, and two rows must
    // still differ after that. The cast is needed because isalnum is undefined for a negative
    // char.
    std::string n = info.param.name;
    for (char& c : n)
        if (!isalnum(static_cast<unsigned char>(c))) c = '_';
    return n;
});

using platform::charset;

// Characters typed in a locale of one byte a character.
struct typedcase {
    const char* name;
    charset set;
    std::string bytes;
    std::vector<int> codes;
};

// The same bytes give different keys in different sets: \xc3\xa1 is one letter in UTF-8, but in
// Latin-1 it is two characters, of which the code page has just the second, 0xAD. A character
// missing from the code page gives no code, and the one after it still comes through.
const typedcase typedcases[] = {
    {"latin1 e acute", charset::latin1, "\xe9", {0x82}},
    {"latin1 capital e acute", charset::latin1, "\xc9", {0x90}},
    {"latin1 sharp s", charset::latin1, "\xdf", {0xE1}},
    {"latin1 pound", charset::latin1, "\xa3", {0x9C}},
    {"latin1 one half", charset::latin1, "\xbd", {0xAB}},
    {"latin1 no break space", charset::latin1, "\xa0", {0xFF}},
    {"latin1 word", charset::latin1, "Caf\xe9 \xfc", {'C', 'a', 'f', 0x82, ' ', 0x81}},
    {"latin1 after an arrow", charset::latin1, "\x1b[A\xe9", {0, 72, 0x82}},
    {"latin1 lacking from the code page", charset::latin1, "\xfe" "A", {'A'}},
    {"latin1 control byte swallowed", charset::latin1, "\x9b" "A", {'A'}},
    {"latin1 utf8 bytes read one by one", charset::latin1, "\xc3\xa1", {0xAD}},
    {"latin9 e acute", charset::latin9, "\xe9", {0x82}},
    {"latin9 oe where latin1 has one half", charset::latin9, "\xbd" "x", {'x'}},
    {"latin9 euro lacking from the code page", charset::latin9, "\xa4", {}},
    {"utf8 as before", charset::utf8, "\xc3\xa9", {0x82}},
    {"ascii locale reads utf8", charset::ascii, "\xc3\xa9", {0x82}},
};

class typedin : public ::testing::TestWithParam<typedcase> {};

TEST_P(typedin, BytesGiveTheirCodePageCharacters) {
    keydecoder d;
    // Set before the first byte, as the set decides how a byte is read when it arrives.
    d.settyped(GetParam().set);
    d.feed(GetParam().bytes, 0);
    d.tick(1000);
    std::vector<int> out;
    while (d.haskey()) out.push_back(d.takecode());
    EXPECT_EQ(out, GetParam().codes);
}

INSTANTIATE_TEST_SUITE_P(keys, typedin, ::testing::ValuesIn(typedcases), [](const auto& info) {
    std::string n = info.param.name;
    for (char& c : n)
        if (!isalnum(static_cast<unsigned char>(c))) c = '_';
    return n;
});

// A UTF-8 lead byte waits for the rest; in Latin-1 the same byte is a
// letter at once.
TEST(keydecoder, Latin1LetterStandsWithoutWaiting) {
    keydecoder d;
    d.settyped(charset::latin1);
    d.feed("\xe9", 0);
    ASSERT_TRUE(d.haskey());
    EXPECT_EQ(d.takecode(), 0x82);
    EXPECT_FALSE(d.holding());
}

TEST(keydecoder, SequenceSplitAcrossReadsStaysOneKey) {
    keydecoder d;
    d.feed("\x1b", 0);
    d.tick(10);
    EXPECT_FALSE(d.haskey());
    d.feed("[", 12);
    d.feed("A", 14);
    // 20 after the Escape but 6 after the last piece; the key is already complete, so the tick
    // must not break it up.
    d.tick(20);
    ASSERT_TRUE(d.haskey());
    EXPECT_EQ(d.takecode(), 0);
    EXPECT_EQ(d.takecode(), 72);
    EXPECT_FALSE(d.haskey());
}

TEST(keydecoder, LoneEscapeStandsAfterTheWait) {
    keydecoder d;
    d.feed("\x1b", 100);
    d.tick(100 + keydecoder::escapewait - 1);
    EXPECT_FALSE(d.haskey());
    EXPECT_TRUE(d.holding());
    d.tick(100 + keydecoder::escapewait);
    ASSERT_TRUE(d.haskey());
    EXPECT_EQ(d.takecode(), 27);
    // Keeps the default short; a longer wait has to be asked for with setwait.
    EXPECT_LT(keydecoder::escapewait, 50);
}

TEST(keydecoder, EndOfInputSettlesWhatIsHeld) {
    keydecoder d;
    d.feed("\x1b", 0);
    // No time passes here: the Escape is released because nothing more can follow it.
    d.finish();
    ASSERT_TRUE(d.haskey());
    EXPECT_EQ(d.takecode(), 27);
}

TEST(keydecoder, Utf8SplitAcrossReadsIsOneCharacter) {
    keydecoder d;
    d.feed("\xc3", 0);
    // \xc3 alone is the first half of a two byte character, so it is held and gives no key yet.
    EXPECT_FALSE(d.haskey());
    d.feed("\xa9", 1);
    ASSERT_TRUE(d.haskey());
    EXPECT_EQ(d.takecode(), 0x82);
}

TEST(keydecoder, MatchAnswersCompletePartialOrNone) {
    EXPECT_EQ(platform::matchkey("\x1b[").kind, platform::match::partial);
    EXPECT_EQ(platform::matchkey("\x1b[1;5").kind, platform::match::partial);
    EXPECT_EQ(platform::matchkey("\x1b[A").kind, platform::match::complete);
    platform::keymatch unknown = platform::matchkey("\x1b[99xrest");
    EXPECT_EQ(unknown.kind, platform::match::none);
    // Escape, bracket, 9, 9 and x make 5, so exactly the unknown sequence is dropped and rest is
    // left to be read as typed letters.
    EXPECT_EQ(unknown.length, 5u);
}

}  // namespace

namespace {

// Whatever bytes arrive, in whatever pieces: every 0 is followed by one of
// the scan codes the program knows, and no byte is ever stuck.
TEST(keydecoder, RandomBytesGiveOnlyWholeKeys) {
    // The scan codes from the table of keys, written as characters: \x48 is 72, the up arrow. None
    // is 0, so the literal is not cut short.
    const std::string known = "\x48\x50\x4b\x4d\x47\x4f\x49\x51\x52\x53\x3b\x3c\x3d\x3e\x3f\x40\x41\x42\x43\x44";
    const char pieces[] = {'\x1b', '[', 'O', '1', ';', '5', '~', 'A', 'u', '\xc3', '\xa9', '\xe2', 'x', '\0', '\x7f', '2', '7'};
    // A fixed start value, so a failing run can be repeated exactly.
    unsigned seed = 12345;
    keydecoder d;
    std::vector<int> codes;
    std::int64_t now = 0;
    for (int round = 0; round < 20000; ++round) {
        // Unsigned arithmetic wraps by definition. The bits from 16 up are used because the lowest
        // bits of such a generator repeat after a few steps.
        seed = seed * 1103515245 + 12345;
        std::string chunk;
        // From 0 to 5 bytes, so some rounds bring nothing and just let time pass.
        for (unsigned n = (seed >> 16) % 6; n > 0; --n) {
            seed = seed * 1103515245 + 12345;
            chunk.push_back(pieces[(seed >> 16) % sizeof pieces]);
        }
        // Time moves on by 0 to 39 and never back, so sequences are cut by the ends of pieces and
        // by waits that run out.
        now += (seed >> 8) % 40;
        d.feed(chunk, now);
        d.tick(now);
        while (d.haskey()) codes.push_back(d.takecode());
    }
    d.finish();
    EXPECT_FALSE(d.holding());
    while (d.haskey()) codes.push_back(d.takecode());
    for (std::size_t i = 0; i < codes.size(); ++i) {
        if (codes[i] != 0) continue;
        ASSERT_LT(i + 1, codes.size());
        EXPECT_NE(known.find(static_cast<char>(codes[i + 1])), std::string::npos) << codes[i + 1];
        // Steps over the scan code, which belongs to the 0 before it; the check above makes sure
        // there is one.
        ++i;
    }
}

}  // namespace

/*
 * Feeds a keydecoder the bytes a terminal sends and compares the keys that come out with PC keys.
 * Most cases stand in two tables, one with the decoder as it starts and one with a character set
 * chosen first. Time is a number passed to feed and tick, so waits are tested without sleeping,
 * and a tick past the wait or a call of finish settles an unfinished sequence. Further tests cut
 * sequences between two feeds, build them from the program's own key tables, and send
 * pseudo-random pieces.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/terminal/keydecoder.h"
#include "support/fakes.h"

namespace {

using platform::keydecoder;
using platform::keypress;
using platform::scan;
using platform::scriptkey;
namespace key = platform::key;

// Empties the decoder and keeps the order of the keys; takekey is called only while haskey says
// there is one.
std::vector<keypress> taken(keydecoder& d) {
    std::vector<keypress> out;
    while (d.haskey()) out.push_back(d.takekey());
    return out;
}

// Everything the bytes give when they arrive at once and nothing follows.
std::vector<keypress> decodeall(std::string_view bytes) {
    keydecoder d;
    d.feed(bytes, 0);
    // 1000 is far beyond the wait, which a test below keeps under 50, so a lone Escape or a cut
    // sequence is settled before the keys are taken.
    d.tick(1000);
    return taken(d);
}

// The tables mix characters, key numbers and scan codes; scriptkey takes them all and holds the
// keypress to compare with.
std::vector<keypress> pressed(const std::vector<scriptkey>& keys) {
    std::vector<keypress> out;
    for (const scriptkey& k : keys) out.push_back(k.pressed);
    return out;
}

struct keycase {
    const char* name;
    // A string and not a pointer, so that the case of a single NUL byte keeps its length of one.
    std::string bytes;
    // Empty where the bytes must give no key at all.
    std::vector<scriptkey> keys;
};

// After a semicolon 5 stands for Ctrl and 2 for Shift, so "\x1b[27;5;13~" is Ctrl with 13, Return.
// Ctrl with 97, the letter a, gives 1, but Ctrl with 64 would give 0, the mark of an extended key,
// so '@' stays. Many swallowed rows end in an E that must come through, which shows that exactly
// the sequence was dropped. Literals are split, as in "\xc3" "A", where the next letter would
// otherwise be read as part of the hex number.
const keycase keycases[] = {
    {"letter", "a", {'a'}},
    {"return", "\r", {key::enter}},
    {"ctrl j is ctrl return", "\n", {key::ctrlenter}},
    {"tab", "\t", {key::tab}},
    {"ctrl c is a character", "\x03", {3}},
    {"ctrl z is a character", "\x1a", {26}},
    {"delete byte is backspace", "\x7f", {key::backspace}},
    {"ctrl h is backspace", "\x08", {key::backspace}},
    {"lone escape", "\x1b", {key::escape}},
    {"two escapes", "\x1b\x1b", {key::escape, key::escape}},
    {"up csi", "\x1b[A", {scan::up}},
    {"down csi", "\x1b[B", {scan::down}},
    {"right csi", "\x1b[C", {scan::right}},
    {"left csi", "\x1b[D", {scan::left}},
    {"up ss3", "\x1bOA", {scan::up}},
    {"left ss3", "\x1bOD", {scan::left}},
    {"home csi", "\x1b[H", {scan::home}},
    {"end csi", "\x1b[F", {scan::end}},
    {"home ss3", "\x1bOH", {scan::home}},
    {"end ss3", "\x1bOF", {scan::end}},
    {"home 1 tilde", "\x1b[1~", {scan::home}},
    {"end 4 tilde", "\x1b[4~", {scan::end}},
    {"home 7 tilde", "\x1b[7~", {scan::home}},
    {"end 8 tilde", "\x1b[8~", {scan::end}},
    {"insert", "\x1b[2~", {scan::insert}},
    {"delete", "\x1b[3~", {scan::del}},
    {"page up", "\x1b[5~", {scan::pgup}},
    {"page down", "\x1b[6~", {scan::pgdn}},
    {"f1 ss3", "\x1bOP", {scan::f1}},
    {"f2 ss3", "\x1bOQ", {scan::f2}},
    {"f3 ss3", "\x1bOR", {scan::f3}},
    {"f4 ss3", "\x1bOS", {scan::f4}},
    {"f1 tilde", "\x1b[11~", {scan::f1}},
    {"f5", "\x1b[15~", {scan::f5}},
    {"f6", "\x1b[17~", {scan::f6}},
    {"f7", "\x1b[18~", {scan::f7}},
    {"f8", "\x1b[19~", {scan::f8}},
    {"f9", "\x1b[20~", {scan::f9}},
    {"f10", "\x1b[21~", {scan::f10}},
    {"linux f1", "\x1b[[A", {scan::f1}},
    {"linux f5", "\x1b[[E", {scan::f5}},
    {"ctrl up", "\x1b[1;5A", {scan::up}},
    {"shift f1", "\x1b[1;2P", {scan::f1}},
    {"ctrl page down", "\x1b[6;5~", {scan::pgdn}},
    {"modifyotherkeys ctrl return", "\x1b[27;5;13~", {key::ctrlenter}},
    {"modifyotherkeys shift return", "\x1b[27;2;13~", {key::enter}},
    {"kitty ctrl return", "\x1b[13;5u", {key::ctrlenter}},
    {"kitty plain return", "\x1b[13u", {key::enter}},
    {"kitty ctrl a", "\x1b[97;5u", {1}},
    {"ctrl at would read as an extended key", "\x1b[27;5;64~", {'@'}},
    {"keypad enter", "\x1bOM", {key::enter}},
    {"utf8 e acute", "\xc3\xa9", {0x82}},
    {"utf8 sharp s", "\xc3\x9f", {0xE1}},
    {"utf8 box drawing", "\xe2\x94\x80", {0xC4}},
    {"utf8 missing from the code page", "\xe2\x82\xac", {}},
    {"utf8 broken", "\xc3" "A", {'A'}},
    {"unknown csi swallowed", "\x1b[99xE", {'E'}},
    {"f12 swallowed", "\x1b[24~", {}},
    {"private form swallowed", "\x1b[?1;2cE", {'E'}},
    {"long device attributes swallowed", "\x1b[?65;1;2;4;6;8;9;15;16;17;18;21;22;28;29;32;42cE", {'E'}},
    {"cell size answer swallowed", "\x1b[6;20;10tE", {'E'}},
    {"kitty graphics answer swallowed", "\x1b_Gi=31;OK\x1b\\E", {'E'}},
    {"device control string swallowed", "\x1bP1$r0m\x1b\\E", {'E'}},
    {"cut graphics answer swallowed", "\x1b_Gi=31;O", {}},
    {"alt letter swallowed", "\x1b" "e", {}},
    {"cut sequence swallowed", "\x1b[1;", {}},
    {"nul dropped", std::string(1, '\0'), {}},
    {"keys in a row", "x\x1b[Ay\r", {'x', scan::up, 'y', key::enter}},
    {"escape then control", "\x1b\r", {key::escape, key::enter}},
};

class decoding : public ::testing::TestWithParam<keycase> {};

TEST_P(decoding, BytesGiveTheirPcKeys) {
    EXPECT_EQ(decodeall(GetParam().bytes), pressed(GetParam().keys));
}

// Test names may hold only letters, digits and underscores, so "ctrl up" becomes "ctrl_up". Two
// names that differ only in other characters would clash. The cast keeps isalnum from getting a
// negative value.
INSTANTIATE_TEST_SUITE_P(keys, decoding, ::testing::ValuesIn(keycases), [](const auto& info) {
    std::string n = info.param.name;
    for (char& c : n)
        if (!isalnum(static_cast<unsigned char>(c))) c = '_';
    return n;
});

using platform::charset;

// Characters typed in a locale of one byte a character.
struct typedcase {
    const char* name;
    // How bytes above 127 are to be read; the same bytes give other keys under another set.
    charset set;
    std::string bytes;
    std::vector<scriptkey> keys;
};

// The byte 0xBD is one half in Latin-1 and gives 0xAB, but in Latin-9 it is the joined oe, which
// the code page lacks, so nothing comes. The bytes C3 A1 are one letter in UTF-8; in Latin-1 the
// first has no place in the code page and the second gives 0xAD.
const typedcase typedcases[] = {
    {"latin1 e acute", charset::latin1, "\xe9", {0x82}},
    {"latin1 capital e acute", charset::latin1, "\xc9", {0x90}},
    {"latin1 sharp s", charset::latin1, "\xdf", {0xE1}},
    {"latin1 pound", charset::latin1, "\xa3", {0x9C}},
    {"latin1 one half", charset::latin1, "\xbd", {0xAB}},
    {"latin1 no break space", charset::latin1, "\xa0", {0xFF}},
    {"latin1 word", charset::latin1, "Caf\xe9 \xfc", {'C', 'a', 'f', 0x82, ' ', 0x81}},
    {"latin1 after an arrow", charset::latin1, "\x1b[A\xe9", {scan::up, 0x82}},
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
    // The set has to be chosen before the bytes are fed, because characters are already decoded
    // during feed.
    d.settyped(GetParam().set);
    d.feed(GetParam().bytes, 0);
    d.tick(1000);
    EXPECT_EQ(taken(d), pressed(GetParam().keys));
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
    // No tick comes before this check: the key has to be there straight after feed.
    ASSERT_TRUE(d.haskey());
    EXPECT_EQ(d.takekey(), keypress::character(0x82));
    EXPECT_FALSE(d.holding());
}

TEST(keydecoder, SequenceSplitAcrossReadsStaysOneKey) {
    keydecoder d;
    d.feed("\x1b", 0);
    // The tick comes too early to settle the Escape, so the two bytes that follow still join it.
    // Had it been given out here, the rest would be read as typed characters.
    d.tick(10);
    EXPECT_FALSE(d.haskey());
    d.feed("[", 12);
    d.feed("A", 14);
    d.tick(20);
    ASSERT_TRUE(d.haskey());
    EXPECT_EQ(d.takekey(), keypress(scan::up));
    EXPECT_FALSE(d.haskey());
}

TEST(keydecoder, LoneEscapeStandsAfterTheWait) {
    keydecoder d;
    d.feed("\x1b", 100);
    // The wait runs from the time given to feed, 100, and not from 0. One millisecond before its
    // end the byte is still held.
    d.tick(100 + keydecoder::escapewait - 1);
    EXPECT_FALSE(d.haskey());
    EXPECT_TRUE(d.holding());
    d.tick(100 + keydecoder::escapewait);
    ASSERT_TRUE(d.haskey());
    EXPECT_EQ(d.takekey(), keypress::character(key::escape));
    // Fails if the built-in wait is ever raised to 50 or more.
    EXPECT_LT(keydecoder::escapewait, 50);
}

TEST(keydecoder, EndOfInputSettlesWhatIsHeld) {
    keydecoder d;
    d.feed("\x1b", 0);
    // With no more input no tick may follow, so finish settles the Escape although no time has
    // passed.
    d.finish();
    ASSERT_TRUE(d.haskey());
    EXPECT_EQ(d.takekey(), keypress::character(key::escape));
}

TEST(keydecoder, Utf8SplitAcrossReadsIsOneCharacter) {
    keydecoder d;
    d.feed("\xc3", 0);
    // Half a character gives no key yet; the second byte completes it without a tick.
    EXPECT_FALSE(d.haskey());
    d.feed("\xa9", 1);
    ASSERT_TRUE(d.haskey());
    EXPECT_EQ(d.takekey(), keypress::character(0x82));
}

// Each form a row of the key table names, with and without modifiers.
// The key Ctrl makes of an extended key: another key, or itself.
platform::scan withctrl(platform::scan plain) {
    // A key without a row of its own is returned unchanged, as the table does not list every key.
    for (const platform::ctrlkey& k : platform::ctrlkeys)
        if (k.plain == plain) return k.withctrl;
    return plain;
}

// True for codes that stand on the Ctrl side of the table. The test below passes over them as keys
// of their own, since they are reached through the plain key with Ctrl.
bool madebyctrl(platform::scan code) {
    for (const platform::ctrlkey& k : platform::ctrlkeys)
        if (k.withctrl == code) return true;
    return false;
}

TEST(keydecoder, EveryKeyComesFromEachOfItsSequences) {
    for (const platform::extendedkey& k : platform::extendedkeys) {
        if (madebyctrl(k.code)) continue;  // below
        std::vector<std::string> forms;
        if (k.final) {
            // With a final 'A' the forms are "\x1b[A", "\x1bOA" and, with Shift, "\x1b[1;2A".
            // Shift must not change the key, while the form with 5 for Ctrl has its own
            // expectation.
            for (std::string intro : {"\x1b[", "\x1bO", "\x1b[1;2"}) forms.push_back(intro + k.final);
            EXPECT_EQ(decodeall(std::string("\x1b[1;5") + k.final), std::vector<keypress>{withctrl(k.code)})
                << "Ctrl+" << k.name;
        }
        // A key can have two numbers, as Home comes as 1 and as 7 in the table above; 0 means
        // there is none.
        for (int number : {k.tilde, k.othertilde}) {
            if (!number) continue;
            forms.push_back("\x1b[" + std::to_string(number) + "~");
            forms.push_back("\x1b[" + std::to_string(number) + ";2~");
            EXPECT_EQ(decodeall("\x1b[" + std::to_string(number) + ";5~"), std::vector<keypress>{withctrl(k.code)})
                << "Ctrl+" << k.name;
        }
        if (k.linuxfinal) forms.push_back(std::string("\x1b[[") + k.linuxfinal);
        // A key without a single form could never be typed, and the loop below would pass without
        // checking anything.
        EXPECT_FALSE(forms.empty()) << k.name;
        for (const std::string& form : forms)
            EXPECT_EQ(decodeall(form), std::vector<keypress>{k.code}) << k.name << " from " << form.substr(1);
    }
}

TEST(keydecoder, MatchAnswersCompletePartialOrNone) {
    EXPECT_EQ(platform::matchkey("\x1b[").kind, platform::match::partial);
    EXPECT_EQ(platform::matchkey("\x1b[1;5").kind, platform::match::partial);
    EXPECT_EQ(platform::matchkey("\x1b[A").kind, platform::match::complete);
    // The length 5 covers Escape, the bracket, "99" and the x but not "rest", so the unknown
    // sequence can be dropped without losing what follows.
    platform::keymatch unknown = platform::matchkey("\x1b[99xrest");
    EXPECT_EQ(unknown.kind, platform::match::none);
    EXPECT_EQ(unknown.length, 5u);
}

}  // namespace

namespace {

// Whatever bytes arrive, in whatever pieces: every extended key is one the
// program knows, no character is 0, and no byte is ever stuck.
TEST(keydecoder, RandomBytesGiveOnlyWholeKeys) {
    // Parts of real sequences, split UTF-8 characters, NUL and the delete byte, so that chance
    // often builds something nearly valid. The array has no closing zero, so sizeof is the number
    // of pieces.
    const char pieces[] = {'\x1b', '[', 'O', '1', ';', '5', '~', 'A', 'u', '\xc3', '\xa9', '\xe2', 'x', '\0', '\x7f', '2', '7'};
    // A fixed seed gives the same bytes on each run, so a failure can be repeated. The unsigned
    // product wraps around by definition.
    unsigned seed = 12345;
    keydecoder d;
    std::vector<keypress> keys;
    std::int64_t now = 0;
    for (int round = 0; round < 20000; ++round) {
        seed = seed * 1103515245 + 12345;
        std::string chunk;
        // Takes 0 to 5 pieces from the higher bits, as the low bits of such a generator repeat
        // after a few steps. An empty chunk lets time pass without input.
        for (unsigned n = (seed >> 16) % 6; n > 0; --n) {
            seed = seed * 1103515245 + 12345;
            chunk.push_back(pieces[(seed >> 16) % sizeof pieces]);
        }
        // Steps of 0 to 39 milliseconds let some sequences go on in the next chunk and others run
        // out of time.
        now += (seed >> 8) % 40;
        d.feed(chunk, now);
        d.tick(now);
        for (keypress k : taken(d)) keys.push_back(k);
    }
    // Settles what the last chunk left open; only after this must nothing be held, and the keys it
    // releases are checked with the others.
    d.finish();
    EXPECT_FALSE(d.holding());
    for (keypress k : taken(d)) keys.push_back(k);
    int extended = 0;
    for (keypress k : keys) {
        EXPECT_FALSE(k.none());
        if (!k.extended) continue;
        ++extended;
        EXPECT_NE(platform::findextended(k.code), nullptr) << int{k.code};
    }
    // Makes sure the check of extended keys above has run at least once.
    EXPECT_GT(extended, 0);
}

}  // namespace

// The locale's character set and the cells written in it.
#include <gtest/gtest.h>

#include <string>

#include "platform/terminal/charset.h"

namespace {

using platform::charset;
using platform::charsetfor;
using platform::glyphwriter;
using platform::lineset;
using platform::linesetfrom;

struct localecase {
    const char* lcall;
    const char* lcctype;
    const char* lang;
    const char* codeset;  // what the C library says, null when the locale is not installed
    charset expected;
};

class localecharset : public ::testing::TestWithParam<localecase> {};

TEST_P(localecharset, ComesFromTheLocale) {
    const localecase& c = GetParam();
    EXPECT_EQ(charsetfor(c.lcall, c.lcctype, c.lang, c.codeset), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    charset, localecharset,
    ::testing::Values(
        localecase{nullptr, nullptr, nullptr, "ANSI_X3.4-1968", charset::utf8},  // nothing set: as over SSH
        localecase{"", "", "", "ANSI_X3.4-1968", charset::utf8},                 // empty is unset
        localecase{nullptr, nullptr, "C.UTF-8", "UTF-8", charset::utf8},
        localecase{"C", nullptr, "C.UTF-8", "ANSI_X3.4-1968", charset::ascii},   // LC_ALL wins
        localecase{"POSIX", nullptr, nullptr, "ANSI_X3.4-1968", charset::ascii},
        localecase{nullptr, "C.UTF-8", "C", "UTF-8", charset::utf8},             // LC_CTYPE before LANG
        localecase{nullptr, nullptr, "de_DE", "ISO-8859-1", charset::latin1},
        localecase{nullptr, nullptr, "de_DE@euro", "ISO-8859-15", charset::latin9},
        localecase{nullptr, nullptr, "ru_RU.KOI8-R", "KOI8-R", charset::ascii},  // others: ASCII
        // Locales that are not installed: the codeset in the name.
        localecase{nullptr, nullptr, "en_GB.UTF-8", nullptr, charset::utf8},
        localecase{nullptr, nullptr, "en_GB.utf8", nullptr, charset::utf8},
        localecase{nullptr, nullptr, "fr_FR.ISO-8859-1", nullptr, charset::latin1},
        localecase{nullptr, nullptr, "fr_FR.iso885915@euro", nullptr, charset::latin9},
        localecase{nullptr, nullptr, "fr_FR", nullptr, charset::ascii}));

// The bytes of the code page 437 text in the writer.
std::string written(glyphwriter w, std::string_view cp437) {
    std::string out;
    for (unsigned char c : cp437) w.append(out, c);
    w.end(out);
    return out;
}

// A VT100-like line-drawing set: ESC ( 0 on, ESC ( B off, letters as they are.
lineset vt100() { return linesetfrom(nullptr, "\x1b(0", "\x1b(B", "jjkkllmmnnqqttuuvvwwxx``aaffgg~~00hh"); }

const std::string frame = "\xDA\xC4\xBF \xB3 \xC0\xC4\xD9";  // top left, line, top right, bar, bottom
const std::string title = "Caf\x82 \x9B\xE1";                 // "Café ¢ß"

TEST(charset, Utf8IsAsBefore) {
    glyphwriter w(charset::utf8, vt100());
    EXPECT_EQ(written(w, frame), "┌─┐ │ └─┘");
    EXPECT_EQ(written(w, title), "Café ¢ß");
    EXPECT_EQ(w.enablebytes(), "");
}

TEST(charset, FramesInTheTerminalsLineDrawingSet) {
    glyphwriter w(charset::ascii, vt100());
    EXPECT_EQ(written(w, frame), "\x1b(0lqk\x1b(B \x1b(0x\x1b(B \x1b(0mqj\x1b(B");
    EXPECT_EQ(written(w, "\xCD\xBA\xC9"), "\x1b(0qxl\x1b(B");  // double lines take single ones
}

TEST(charset, FramesInAsciiWhereTheTerminalHasNoLineDrawingSet) {
    glyphwriter w(charset::ascii, lineset{});
    EXPECT_EQ(written(w, frame), "+-+ | +-+");
    EXPECT_EQ(written(w, "\xB0\xDB\xCD"), "##=");
}

TEST(charset, TitlesTakeTheirNearestEquivalent) {
    EXPECT_EQ(written(glyphwriter(charset::ascii, vt100()), title), "Cafe cs");
    EXPECT_EQ(written(glyphwriter(charset::latin1, vt100()), title), "Caf\xE9 \xA2\xDF");
    // Latin-9 has no one-half where Latin-1 has.
    EXPECT_EQ(written(glyphwriter(charset::latin1, lineset{}), "\xAB"), "\xBD");
    EXPECT_EQ(written(glyphwriter(charset::latin9, lineset{}), "\xAB"), "?");
}

TEST(charset, EveryByteGivesOnePrintableCharacter) {
    glyphwriter w(charset::ascii, lineset{});
    for (int b = 0; b < 256; ++b) {
        std::string out = written(w, std::string(1, static_cast<char>(b)));
        ASSERT_EQ(out.size(), 1u) << b;
        EXPECT_TRUE(out[0] >= 0x20 && out[0] < 0x7F) << b;
    }
}

TEST(charset, TitleTextNeverUsesTheLineDrawingSet) {
    glyphwriter w(charset::ascii, vt100());
    std::string out;
    for (unsigned char c : frame) w.appendtext(out, c);
    EXPECT_EQ(out, "+-+ | +-+");
}

TEST(charset, ALineDrawingSetNeedsItsSwitchesAndKeepsTheTerminalsLetters) {
    EXPECT_FALSE(linesetfrom(nullptr, nullptr, "\x1b(B", "qq").usable());
    EXPECT_FALSE(linesetfrom(nullptr, "\x1b(0", "\x1b(B", nullptr).usable());
    lineset l = linesetfrom("\x1b)0", "\x0e", "\x0f", "q\xC4x\xB3l");  // a terminal with its own bytes
    ASSERT_TRUE(l.usable());
    EXPECT_EQ(l.letters['q'], '\xC4');
    EXPECT_EQ(l.letters['x'], '\xB3');
    EXPECT_EQ(l.letters['l'], 0);  // a letter without its byte
    glyphwriter w(charset::ascii, l);
    EXPECT_EQ(w.enablebytes(), "\x1b)0");
    EXPECT_EQ(written(w, "\xC4\xB3\xDA"), "\x0e\xC4\xB3\x0f+");
}

TEST(charset, TheTerminfoEntryOfXterm) {
    lineset l = platform::terminallineset("xterm");
    if (!l.usable()) GTEST_SKIP() << "no terminfo entry for xterm";
    EXPECT_EQ(l.enter, "\x1b(0");
    EXPECT_EQ(l.leave, "\x1b(B");
    EXPECT_EQ(l.letters['q'], 'q');
    EXPECT_FALSE(platform::terminallineset("kiralo-no-such-terminal").usable());
}

}  // namespace

// The reader of the emulator's -verifyroms answer, on lines captured from
// Debian's 0.251 and on damaged and cut ones.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "launch/verifyoutput.h"

namespace {

// Captured from mame 0.251 -verifyroms over a folder with a pacman.zip
// whose pacman.6e is 100 bytes long, and a folder mspacman/ with a wrong boot1.
const char* const captured =
    "romset 1292apvs is best available\n"
    "romset 1392apvs [1292apvs] is best available\n"
    "4d30        : ip14prom.bin (524288 bytes) - NOT FOUND - NO GOOD DUMP KNOWN\n"
    "romset 4d30 is best available\n"
    "alfaskop4101: alfaskop4101.bin (2048 bytes) - NOT FOUND - NO GOOD DUMP KNOWN\n"
    "romset alfaskop4101 is best available\n"
    "mspacmab    : boot1 (4096 bytes) - INCORRECT CHECKSUM:\n"
    "EXPECTED: CRC(d16b31b7) SHA1(bc2247ec946b639dd1f00bfc603fa157d0baaa97)\n"
    "   FOUND: CRC(c71c0011)\n"
    "mspacmab    : boot2 (4096 bytes) - NOT FOUND\n"
    "mspacmab    : 5e (4096 bytes) - NOT FOUND (mspacman)\n"
    "romset mspacmab [mspacman] is bad\n"
    "pacman      : pacman.6e (4096 bytes) - INCORRECT LENGTH: 100 bytes\n"
    "pacman      : pacman.6f (4096 bytes) - NOT FOUND\n"
    "pacman      : 82s123.7f (32 bytes) - NOT FOUND (puckman)\n"
    "romset pacman [puckman] is bad\n"
    "romset pong is best available\n"
    "romset puckman is good\n"
    "202 romsets found, 197 were OK.\n";

// Feeds the bytes in pieces and collects the sets after each piece, as a caller reading from a
// pipe would. The piece must be larger than 0, or the loop does not advance. The reader belongs to
// the caller, who can ask it for the totals afterwards.
std::vector<verifiedset> readall(const std::string& bytes, std::size_t piece, verifyreader& reader) {
    std::vector<verifiedset> sets;
    for (std::size_t at = 0; at < bytes.size(); at += piece) {
        reader.take(std::string(bytes, at, piece));
        // takesets() hands over what was completed since the last call, so sets may be moved out
        // and none comes twice.
        for (verifiedset& s : reader.takesets()) sets.push_back(std::move(s));
    }
    // Ends the input, so that a last line without a line feed is read as well; its set is fetched
    // by one more takesets().
    reader.finish();
    for (verifiedset& s : reader.takesets()) sets.push_back(std::move(s));
    return sets;
}

// The faults are one text with a line for each file and no line feed at the end; the parent is
// empty when the result line has no brackets.
struct expectedset {
    const char* name;
    const char* parent;
    romstate state;
    const char* faults;
};

// "pacman.6e (4096 bytes) - INCORRECT LENGTH: 100 bytes" turns into "wrong length (100 bytes, 4096
// expected)", and a name in brackets after NOT FOUND into "a file of" that set. The EXPECTED and
// FOUND lines add nothing. A set that is best available can have faults too, as 4d30 does.
const expectedset capturedsets[] = {
    {"1292apvs", "", romstate::bestavailable, ""},
    {"1392apvs", "1292apvs", romstate::bestavailable, ""},
    {"4d30", "", romstate::bestavailable, "ip14prom.bin: missing, no good dump known"},
    {"alfaskop4101", "", romstate::bestavailable, "alfaskop4101.bin: missing, no good dump known"},
    {"mspacmab", "mspacman", romstate::bad,
     "boot1: wrong checksum\nboot2: missing\n5e: missing (a file of mspacman)"},
    {"pacman", "puckman", romstate::bad,
     "pacman.6e: wrong length (100 bytes, 4096 expected)\npacman.6f: missing\n82s123.7f: missing (a file of puckman)"},
    {"pong", "", romstate::bestavailable, ""},
    {"puckman", "", romstate::good, ""},
};

TEST(verifyoutput, CapturedLinesGiveEachSetItsResultAndFilesInAnyPieces) {
    // Pieces of 1 and 7 bytes break lines in the middle, so the reader has to keep the unfinished
    // part; 4096 takes the whole text at once.
    for (std::size_t piece : {std::size_t{1}, std::size_t{7}, std::size_t{4096}}) {
        verifyreader reader;
        std::vector<verifiedset> sets = readall(captured, piece, reader);
        // Must stop the test on a mismatch, because the loop uses the same index in both lists.
        ASSERT_EQ(sets.size(), std::size(capturedsets)) << piece;
        for (std::size_t k = 0; k < sets.size(); ++k) {
            EXPECT_EQ(sets[k].name, capturedsets[k].name) << piece;
            EXPECT_EQ(sets[k].parent, capturedsets[k].parent) << sets[k].name;
            EXPECT_EQ(sets[k].state, capturedsets[k].state) << sets[k].name;
            EXPECT_EQ(sets[k].faults, capturedsets[k].faults) << sets[k].name;
        }
        EXPECT_TRUE(reader.ended());
        // Both totals come from the summary line and are not counted: the text itself names just
        // eight sets.
        EXPECT_EQ(reader.setsfound(), 202);
        EXPECT_EQ(reader.setsok(), 197);
        EXPECT_EQ(reader.lastnamed(), "puckman");
    }
}

// With read false no set is expected, and state and faults are not looked at.
struct lonelinecase {
    const char* line;
    bool read;          // a result comes of it
    romstate state;
    const char* faults;
};

// Single lines as a check of one set gives them, and damaged ones.
const lonelinecase lonelines[] = {
    {"romset \"puckman\" not found!", true, romstate::bad, nofileofset},
    {"romset pong is best available", true, romstate::bestavailable, ""},
    {"romset pong is best available\r", true, romstate::bestavailable, ""},
    {"romset pong is", false, romstate::unchecked, ""},
    {"romset pong is splendid", false, romstate::unchecked, ""},
    {"romset", false, romstate::unchecked, ""},
    {"romset \"puckman", false, romstate::unchecked, ""},
    {"romset \"\" not found!", false, romstate::unchecked, ""},
    {"romset \"../etc\" not found!", false, romstate::unchecked, ""},
    {"romset pacman [puckman is bad", false, romstate::unchecked, ""},
    {"romset pacman [] is bad", false, romstate::unchecked, ""},
    {"romset PacMan is good", false, romstate::unchecked, ""},
    {"No matching systems found for 'zzz'", false, romstate::unchecked, ""},
    {"pacman      : pacman.6e (4096 bytes) - INCORRECT LENGTH:", false, romstate::unchecked, ""},
    {"", false, romstate::unchecked, ""},
};

TEST(verifyoutput, LoneAndDamagedLines) {
    for (const lonelinecase& c : lonelines) {
        // A fresh reader for each line, so that nothing kept from one can complete or spoil the
        // next.
        verifyreader reader;
        reader.take(c.line);
        // The lines carry no line feed, so it is finish() that makes the reader judge them.
        reader.finish();
        std::vector<verifiedset> sets = reader.takesets();
        ASSERT_EQ(sets.size(), c.read ? 1u : 0u) << c.line;
        if (!c.read) continue;
        EXPECT_EQ(sets[0].state, c.state) << c.line;
        EXPECT_EQ(sets[0].faults, c.faults) << c.line;
    }
}

TEST(verifyoutput, FileLinesOfAnotherSetAreNotItsFaults) {
    verifyreader reader;
    // A file line counts for a set only if the name before its first colon is that set's. The
    // galaxian line fails this although it comes before pacman's result, while "pacman: a : b"
    // passes and leaves "a : b" as the file's name.
    reader.take("galaxian    : 7f (2048 bytes) - NOT FOUND\n"
                "pacman: a : b (1 bytes) - NOT FOUND\n"
                "pacman      : pacman.6f (4096 bytes) - NOT FOUND\n"
                "romset pacman [puckman] is bad\n"
                "galaga      : gg1 (4096 bytes) - NOT FOUND\n"
                "romset pong is best available\n");
    std::vector<verifiedset> sets = reader.takesets();
    ASSERT_EQ(sets.size(), 2u);
    EXPECT_EQ(sets[0].faults, "a : b: missing\npacman.6f: missing");
    // The galaga line came after pacman's result and before pong's, and belongs to neither.
    EXPECT_EQ(sets[1].faults, "");
}

TEST(verifyoutput, ALongLineAndManyFilesAreCut) {
    verifyreader reader;
    std::string many;
    // Ten files more than the reader lists one by one, so the closing line has a known number to
    // give.
    for (int k = 0; k < mostfaults + 10; ++k)
        many += "bigset      : f" + std::to_string(k) + " (16 bytes) - NOT FOUND\n";
    reader.take(many);
    // A line this long is dropped whole: it is not even counted, or the last line would say 11
    // more files.
    reader.take("bigset      : " + std::string(100000, 'x') + " (16 bytes) - NOT FOUND\n");
    reader.take("romset bigset is bad\n");
    std::vector<verifiedset> sets = reader.takesets();
    ASSERT_EQ(sets.size(), 1u);
    std::string& faults = sets[0].faults;
    EXPECT_EQ(faults.substr(0, 22), "f0: missing\nf1: missin");
    EXPECT_EQ(faults.substr(faults.rfind('\n') + 1), "and 10 more files");
    // Bounds the whole text, so none of the 100000 x's can have got into it.
    EXPECT_LT(faults.size(), 2000u);
}

// The end counts only with a complete and sensible summary: cut short, with a word for a number,
// or with more sets OK than found, it is refused.
TEST(verifyoutput, ACutSummaryIsNoEnd) {
    for (const char* line : {"202 romsets found, 197 were", "202 romsets found", "x romsets found, 1 were OK.",
                             "2 romsets found, 3 were OK."}) {
        verifyreader reader;
        reader.take(line);
        reader.finish();
        EXPECT_FALSE(reader.ended()) << line;
    }
}

}  // namespace

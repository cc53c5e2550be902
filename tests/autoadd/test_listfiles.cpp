// The readers of the emulator's two lists, on list bytes as the emulator
// writes them, old and current layouts.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "autoadd/autoadd.h"
#include "support/tempfolder.h"

namespace {

// Puts the bytes into a temporary file that it owns and closes at its end of life. tmpfile opens
// in binary mode, so carriage returns reach the reader unchanged.
struct listfile {
    std::FILE* file;
    explicit listfile(const std::string& bytes) : file(std::tmpfile()) {
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        // Writing leaves the position at the end, where the reader would find nothing.
        std::rewind(file);
    }
    ~listfile() { std::fclose(file); }
};

// Reads as a run does: the header first, then entries up to the one named "!done", which marks the
// end and is not stored. A bad header gives an empty result.
std::vector<listentry> readall(const std::string& bytes) {
    listfile list(bytes);
    std::vector<listentry> entries;
    if (!skipheader(list.file)) return entries;
    for (listentry e = readlistentry(list.file); e.name != "!done"; e = readlistentry(list.file))
        entries.push_back(e);
    return entries;
}

// Eight lines after the header make six entries: nodesc uses up the line of dkongjr, and cut never
// closes its quote.
const std::string currentlist =
    "Name:                 Description:\n"
    "pacman                \"Pac-Man (Midway)\"\n"
    "PUCKMAN               \"puckman (Japan set 1)\"\n"
    "galaga                \"Galaga (Namco rev. B) with a very long description\"\n"
    "sf2ceuab12            \"Street Fighter II': Champion Edition\"\n"
    "nodesc\n"
    "dkongjr               \"Donkey Kong Junior (US)\"\n"
    "\tbzone\t\"Battle Zone\"   \n"
    "cut                   \"No closing quote";

TEST(readlistentry, TakesNameAndQuotedDescriptionOfEachLine) {
    std::vector<listentry> entries = readall(currentlist);
    // Must stop the test when it fails, because the loop below indexes entries by the expected
    // list.
    ASSERT_EQ(entries.size(), 6u);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"pacman", "Pac-Man (Midway)"},
        {"puckman", "Puckman (Japan set 1)"},              // name lowered, first letter raised
        {"galaga", "Galaga (Namco rev. B) with a very long description"},  // kept whole
        {"sf2ceuab12", "Street Fighter II': Champion Edition"},  // long names come whole
        {"nodesc", "Donkey Kong Junior (US)"},              // the next line's description
        {"bzone", "Battle Zone"},
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(entries[i].name, expected[i].first) << i;
        EXPECT_EQ(entries[i].description, expected[i].second) << i;
    }
}

TEST(readlistentry, OldLayoutWithCarriageReturns) {
    std::vector<listentry> entries =
        readall("Name:     Description:\r\n"
                "1942      \"1942 (set 1)\"\r\nzaxxon    \"zaxxon\"\r\n");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].name, "1942");
    EXPECT_EQ(entries[1].description, "Zaxxon");
}

// The quote opens on one line and closes on the next. Carriage return and line feed each turn into
// a blank, hence the two between the words.
TEST(readlistentry, ControlBytesInsideAnUnclosedQuoteBecomeBlanks) {
    std::vector<listentry> entries = readall("Name: Description:\nodd \"Two\r\nlines\"\n");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].description, "Two  lines");
}

// A title holds 255 characters of the code page; a description of more
// keeps its first 255, whatever their length in UTF-8.
TEST(readlistentry, Utf8DescriptionsBecomeTheCodePage) {
    // Two bytes in UTF-8 but one, 0x82, in code page 437. A limit counted in bytes would cut the
    // 255 letters of wide, 510 bytes, in half.
    std::string eacute = "\xC3\xA9";
    std::string wide, wider;
    for (int i = 0; i < 255; ++i) wide += eacute;
    for (int i = 0; i < 300; ++i) wider += eacute;
    // The literal is split before the 5, which would otherwise be read as part of the hex escape.
    // The euro sign is not in the code page and becomes a question mark.
    std::vector<listentry> entries =
        readall("Name:  Description:\ncaferace \"caf\xC3\xA9 racer \xE2\x82\xAC" "5\"\n"
                "wide     \"" + wide + "\"\n"
                "wider    \"" + wider + "\"\n"
                "afterit  \"After it\"\n");
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].description, "Caf\x82 racer ?5");
    EXPECT_EQ(entries[1].description, std::string(255, '\x82'));
    EXPECT_EQ(entries[2].description, std::string(255, '\x82'));  // 300 characters, 255 kept
    // The 45 letters cut from the entry before must still be read past, or they would turn up as
    // the next name.
    EXPECT_EQ(entries[3].name, "afterit");
    EXPECT_EQ(entries[3].description, "After it");
}

// The bytes go to readlistentry without skipheader, so the first word is already a name. A name
// without a complete quoted description gives no entry.
TEST(readlistentry, DamagedListsEndWithoutEntries) {
    for (const std::string& bytes : {std::string(""), std::string("   \n\t "), std::string("pacman"),
                                     std::string("pacman   "), std::string("pacman \"Pac"),
                                     std::string(100000, 'x') + " \"" + std::string(100000, 'y') + "\""}) {
        listfile list(bytes);
        listentry e = readlistentry(list.file);
        // Only the huge entry is complete. Its name comes back longer than longestsetname, so a
        // caller can tell that it does not fit, while the description is cut to 255; the next read
        // finds the end.
        if (bytes.size() > 1000) {
            EXPECT_GT(e.name.size(), longestsetname);
            EXPECT_EQ(e.description.size(), 255u);
            e = readlistentry(list.file);
        }
        EXPECT_EQ(e.name, "!done");
    }
}

TEST(skipheader, NeedsTwoColons) {
    // The temporary listfile lives until the whole expression is done, so its file is still open
    // during the call.
    EXPECT_TRUE(skipheader(listfile("Name:     Description:\n").file));
    EXPECT_FALSE(skipheader(listfile("Name only: no second\npacman \"Pac-Man\"\n").file));
    EXPECT_FALSE(skipheader(listfile("").file));
}

// The header has only one colon here, and orphan is followed by blanks and a carriage return
// instead of a base.
const std::string oldclones =
    "Name:    Clone of\r\n"
    "puckman  pacman\r\n"
    "mspacmab mspacman\r\n"
    "dkongjp  dkong\r\n"
    "orphan   \r\n";
// Holds a second line for puckman, a base of 17 characters, a name without a base, and a last line
// that is indented and has no line feed.
const std::string currentclones =
    "Name:            Clone of:\n"
    "puckman          pacman\n"
    "mspacmab         mspacman\n"
    "dkongjp          dkong\n"
    "sf2ceuab12       sf2ce\n"
    "sf2ceua          sf2ceuab12\n"
    "sf2ceub          sf2cebasenameof17\n"
    "puckman          other\n"
    "orphan\n"
    "  indented       galaga";

struct basecase {
    const char* name;
    const char* base;
};

// findbase searches the text on each call and clonetable is built from it once; both must give the
// same answers. "Name:" shows that the header is no entry, and "puckma" that the start of a name
// is no match.
TEST(findbase, OldLayoutWithCarriageReturns) {
    const std::vector<basecase> cases = {
        {"puckman", "pacman"}, {"mspacmab", "mspacman"}, {"dkongjp", "dkong"},
        {"orphan", "!none"}, {"pacman", "!none"}, {"Name:", "!none"}, {"puckma", "!none"}};
    clonetable table(oldclones);
    for (const basecase& c : cases) {
        EXPECT_EQ(findbase(c.name, oldclones), c.base) << c.name;
        EXPECT_EQ(table.base(c.name), c.base) << c.name;
    }
}

// The empty name must not match either, nor a word of the header.
TEST(findbase, CurrentLayout) {
    const std::vector<basecase> cases = {
        {"puckman", "pacman"},   // the first line of a name counts
        {"sf2ceuab12", "sf2ce"}, {"sf2ceua", "sf2ceuab12"},  // names of 9 to 16 whole
        {"sf2ceub", "!none"},                                 // a base too long for a record
        {"orphan", "!none"},     {"indented", "galaga"}, {"clone", "!none"}, {"", "!none"}};
    clonetable table(currentclones);
    for (const basecase& c : cases) {
        EXPECT_EQ(findbase(c.name, currentclones), c.base) << c.name;
        EXPECT_EQ(table.base(c.name), c.base) << c.name;
    }
}

TEST(findbase, DamagedLists) {
    for (const std::string& text : {std::string(""), std::string("header only"), std::string("\n\n\n"),
                                    std::string(5000, '\n') + "x y", std::string("h\nx") + std::string(70000, 'y')}) {
        EXPECT_EQ(findbase("pacman", text), "!none");
        EXPECT_EQ(clonetable(text).base("pacman"), "!none");
    }
    // Empty lines are passed over, however many, and the entry behind them is still found.
    EXPECT_EQ(findbase("x", std::string(5000, '\n') + "x y"), "y");
    // The length 8 is given because the string would otherwise end at the NUL, right after p.
    EXPECT_EQ(findbase("p", std::string("h\np\0q r\n", 8)), "q");  // a NUL byte separates too
}

}  // namespace

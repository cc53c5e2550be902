// The game information screen on documentation files in the emulator's
// layout: a table of games, then blocks of instructions.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "db/gamedb.h"
#include "db/owngames.h"
#include "db/romchecks.h"
#include "db/setfacts.h"
#include "launch/emulator.h"
#include "screen/screen.h"
#include "support/fakes.h"
#include "support/screentest.h"
#include "support/tempfolder.h"
#include "view/view.h"

namespace {

// The table lines here are 80 characters long: a bar and 22 characters (23), five bars with 8 each
// (45), a bar and 10 (11) and the closing bar. They fill a screen row without wrapping or padding.
// expected() puts this header on row 0 even for files that have no such line, so the viewer
// supplies it itself.
const std::string tableheader =
    "| Game Name            |Playable| Colors | Sound  |Hi Save |Cocktail|   Name   |";
const std::string pacmanrow =
    "| Pac-Man (Midway)     |  Yes   |  Yes   |  Yes   |  Yes   |  Yes   | pacman   |";
// The set name is in capitals on purpose: the dkong case looks it up in lower case and must still
// get this row, shown as the file spells it.
const std::string dkongrow =
    "| Donkey Kong          |  Yes   |  Yes   |  Yes   |  Yes   |  No    | DKONG    |";
// Wraps at column 80 into 60 dashes, the plus and 19 equals signs, then a second row of 20 equals
// signs. The change of character shows where the cut fell.
const std::string longline = std::string(60, '-') + "+" + std::string(39, '=');  // 100 characters

// The line end follows the last line too, so a test that wants a file without one has to take it
// off again.
std::string lines(const std::vector<std::string>& text, const char* end = "\n") {
    std::string all;
    for (const std::string& line : text) all += line + end;
    return all;
}

// Counts from 1, so a row that is missing or cut off can be told by its number.
std::vector<std::string> numbered(const std::string& word, int count) {
    std::vector<std::string> text;
    for (int i = 1; i <= count; ++i) text.push_back(word + " line " + std::to_string(i));
    return text;
}

// Near misses come before the wanted entries: the row and the title of pacmanextra stand ahead of
// those of pacman, so a search that accepts the start of a name would show the wrong game. The row
// with too few columns has to be passed over without harm.
std::vector<std::string> documentation() {
    std::vector<std::string> doc = {
        "                 M.A.M.E. - Multiple Arcade Machine Emulator",
        "",
        tableheader,
        "|----------------------|--------|--------|--------|--------|--------|----------|",
        "| Pac-Man Extra        |  Yes   |  Yes   |  Yes   |  Yes   |  Yes   | pacmanextra |",
        pacmanrow,
        "| Galaga               |  Yes   |  Yes   |  Yes   |  Yes   |  Yes   |   galaga |",
        dkongrow,
        "| Broken | line |",
        "",
        "Pac-Man Extra (\"pacmanextra\")",
        "=============================",
        "Not the game you are looking for.",
        "",
        "Pac-Man (\"pacman\")",
        "==================",
        "Eat the dots, avoid the ghosts.",
        longline,
        "Arrow keys move.",
        "",
        "Galaga (\"galaga\")",
        "=================",
    };
    // With its two title lines this block has 27 lines, more than the 20 rows left under the table
    // part, so it has to be cut.
    for (const std::string& line : numbered("Galaga", 25)) doc.push_back(line);
    // Acknowledgements follows the last Xevious line with no empty line between, so the heading
    // itself has to end the block.
    for (const char* line : {"", "Ms. Pac-Man (\"mspacman\") and Ms. Pac Attack (\"mspacatk\")",
                                    "=========================================================",
                                    "The two share one block.", "", "Xevious (\"xevious\")",
                                    "===================", "Fly over the Nazca lines.", "Bomb the ground.",
                                    "Acknowledgements", "----------------", "Thanks to everyone."})
        doc.push_back(line);
    return doc;
}

class gameinfo : public screentest {
protected:
    // Where gamelist.txt knows nothing, the emulator is asked where its
    // other documentation lies: here it knows no settings.
    void SetUp() override {
        // The base fixture is set up first and torn down last, so what this class adds stands
        // inside its lifetime.
        screentest::SetUp();
        askemulatorswith([](const std::string&) { return emulatorinfo{}; });
    }
    void TearDown() override {
        // The facts and the emulator's answer are held outside the fixture. Left in place, they
        // would still be there for the next test, which may count on an unknown set.
        setfactsdb.clear();
        askemulatorswith({});
        screentest::TearDown();
    }

    // Shows the screen of a game of that name; true when one key was read.
    void show(const char* name) {
        // One record is enough, as the viewer is called with index 0. The key is typed beforehand
        // so that the wait at the end of the screen finds it; each call types its own, so a test
        // may call show() several times.
        gamedb.count = 1;
        setfield(gamedb.records[0].name, name);
        screen.type(" ");
        showgameinfo(0);
        // A key still waiting would mean that the viewer returned without pausing for the reader.
        EXPECT_EQ(screen.keysleft(), 0u);
    }
    // The 24 lines the screen should show: the table part, then the block.
    static std::vector<std::string> expected(const std::string& tableline, std::vector<std::string> block) {
        // The block starts on row 4, under the header, the rule, the table line and an empty row.
        // Resizing to 24 fills a short block up with empty lines and cuts a long one after row 23;
        // a block of 20 lines fits exactly.
        std::vector<std::string> rows = {tableheader, std::string(80, '='), tableline, ""};
        for (std::string& line : block) rows.push_back(line);
        rows.resize(24);
        return rows;
    }
    // Compares the viewer's own line buffer, where lines are not padded to 80 columns, unlike
    // screen.row(). The rows must number at least 24, which expected() sees to. A wrong line does
    // not stop the loop, so the others are still reported.
    void expectlines(const std::vector<std::string>& rows) {
        for (int row = 0; row < 24; ++row) EXPECT_EQ(infolines[row], rows[row]) << "line " << row;
    }

    // As a member it exists before SetUp and until after TearDown, so the files that tests write
    // by relative names have their folder throughout.
    tempfolder folder;
};

// Once played, the plays stand on the empty row under the table line; the
// rest of the screen is as before.
TEST_F(gameinfo, APlayedGameShowsItsPlaysUnderTheTableLine) {
    writebytes("gamelist.txt", lines(documentation(), "\n"));
    // The table of plays is global: starting from an empty one keeps earlier plays out of the
    // count.
    owngames = owngamestable();
    // The 125 appears as "2 min in all": 125 / 60 is 2, and the 5 left over are dropped. The last
    // play likewise loses its seconds, from 14:02:05 to 14:02.
    ASSERT_TRUE(owngames.recordplay("pacman", 125, "2027-01-01 14:02:05"));
    show("pacman");
    // The screen is already drawn, so the plays can be removed before the checks without changing
    // what they see.
    owngames = owngamestable();
    std::vector<std::string> rows =
        expected(pacmanrow, {"Pac-Man (\"pacman\")", "==================", "Eat the dots, avoid the ghosts.",
                             longline.substr(0, 80), longline.substr(80), "Arrow keys move.", ""});
    // Row 3 is still expected to be empty here, though the screen shows the plays on it: they are
    // drawn on the screen and not entered in infolines.
    expectlines(rows);
    const std::string played = "Played once, 2 min in all, last on 2027-01-01 14:02";
    EXPECT_EQ(screen.row(3), played + std::string(80 - played.size(), ' '));
    // The min keeps the unsigned subtraction from wrapping should the row ever grow past 80
    // characters. At its present 80 the padding is empty.
    EXPECT_EQ(screen.row(2), pacmanrow.substr(0, 80) + std::string(80 - std::min<std::size_t>(80, pacmanrow.size()), ' '));
}

TEST_F(gameinfo, ScreenCellByCellWithDosLineEnds) {
    // The carriage returns must vanish: one left in a line would show up as an extra character in
    // the cell comparison.
    writebytes("gamelist.txt", lines(documentation(), "\r\n"));
    show("pacman");
    std::vector<std::string> rows =
        expected(pacmanrow, {"Pac-Man (\"pacman\")", "==================", "Eat the dots, avoid the ghosts.",
                             longline.substr(0, 80), longline.substr(80), "Arrow keys move.", ""});
    expectlines(rows);
    for (int row = 0; row < 24; ++row) {
        for (int column = 0; column < 80; ++column) {
            const std::string& line = rows[row];
            // Cells beyond the end of the line must hold spaces. The length test comes first, so
            // the line is not read past its end.
            unsigned char want = column < static_cast<int>(line.size()) ? line[column] : ' ';
            // Stops at the first wrong cell, as a single shifted line could otherwise report up to
            // 1,920 failures.
            ASSERT_EQ(screen.ch(column, row), want) << column << "," << row;
            ASSERT_EQ(screen.attr(column, row), schemeattr(3)) << column << "," << row;
        }
    }
    // The prompt has 33 characters, so 47 spaces complete the row. Its colour ends with it: column
    // 32 is the last in scheme colour 4, and column 33 is back in the text's colour 3.
    EXPECT_EQ(screen.row(24), "Press any key to return to KIRALO" + std::string(47, ' '));
    EXPECT_EQ(screen.attr(0, 24), schemeattr(4));
    EXPECT_EQ(screen.attr(32, 24), schemeattr(4));
    EXPECT_EQ(screen.attr(33, 24), schemeattr(3));
}

TEST_F(gameinfo, OnTwentyFourRowsTheEmptyLineUnderTheTableLineIsLeftOut) {
    writebytes("gamelist.txt", lines(documentation(), "\n"));
    show("pacman");
    // The viewer names row 3 as the one to give up even though this test does not switch the
    // terminal to 24 rows. That row is blank for a game without plays, so nothing is lost with it.
    EXPECT_EQ(screen.sparerow, 3);
    EXPECT_EQ(screen.row(3), std::string(80, ' '));
}

TEST_F(gameinfo, Utf8DocumentationShowsInTheCodePage) {
    writebytes("gamelist.txt", "Caf\xC3\xA9 Racer (\"pacman\")\n==================\nDrive \xE2\x86\x92 fast.\n");
    show("pacman");
    EXPECT_EQ(screen.text(0, 4, 10), "Caf\x82 Racer");
    EXPECT_EQ(screen.text(0, 6, 13), "Drive ? fast.");  // no arrow among the code page's letters
}

// The table line is expected on row 2 and the block from row 4, as expected() lays them out.
struct infocase {
    const char* name;
    std::string tableline;
    std::vector<std::string> block;
};

// The parameter interface is added on its own because gameinfo already brings the test base class;
// deriving from TestWithParam as well would bring in a second one.
class gameinfocases : public gameinfo, public ::testing::WithParamInterface<infocase> {};

TEST_P(gameinfocases, TableLineAndBlock) {
    writebytes("gamelist.txt", lines(documentation()));
    show(GetParam().name);
    expectlines(expected(GetParam().tableline, GetParam().block));
}

std::vector<std::string> galagablock() {
    std::vector<std::string> block = {"Galaga (\"galaga\")", "================="};
    for (const std::string& line : numbered("Galaga", 18)) block.push_back(line);  // cut after row 23
    return block;
}

// Stands on the table line's row when no row matches. It is independent of the block: galaga gets
// this line together with its instructions, and dkong the reverse.
const std::string notable = "No Table entry for this game.";
const std::vector<std::string> noinstructions = {"No instructions available."};

// The game's name becomes the test's name, so each case needs a different one made of letters and
// digits, as GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(
    games, gameinfocases,
    ::testing::Values(
        // A right-aligned name in the table does not match; the block is still found.
        infocase{"galaga", notable, galagablock()},
        // Any letter case in the file's table.
        infocase{"dkong", dkongrow, noinstructions},
        // Only the first set named on a title line counts.
        infocase{"mspacman", notable,
                 {"Ms. Pac-Man (\"mspacman\") and Ms. Pac Attack (\"mspacatk\")",
                  "=========================================================", "The two share one block.", ""}},
        infocase{"mspacatk", notable, noinstructions},
        // The acknowledgements end a block.
        infocase{"xevious", notable,
                 {"Xevious (\"xevious\")", "===================", "Fly over the Nazca lines.", "Bomb the ground."}},
        // A name is compared whole, in the table and in the titles.
        infocase{"pacmanex", notable, noinstructions},
        infocase{"unknown", notable, noinstructions}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(gameinfo, ABlockRunningToTheEndShowsTheLastLine) {
    for (const char* end : {"\n", ""}) {
        std::string doc = lines({tableheader, "", "Zaxxon (\"zaxxon\")", "=================", "Fly.",
                                 "The last line of the file"});
        // lines() closed the text with a single newline, so dropping one character leaves the last
        // line unfinished. The reader then reports the end of the file while still holding text,
        // and that text must be shown.
        if (!*end) doc.pop_back();  // without a line end
        writebytes("gamelist.txt", doc);
        show("zaxxon");
        expectlines(expected(notable, {"Zaxxon (\"zaxxon\")", "=================", "Fly.", "The last line of the file"}));
    }
}

TEST_F(gameinfo, GamelistIsReadEvenWhenReadmeKnowsMore) {
    writebytes("readme.txt", lines({pacmanrow, "Pac-Man (\"pacman\")", "===", "From the readme."}));
    // The choice is made by file and not by game: this list exists but has no entry for pacman,
    // and still the readme is not consulted.
    writebytes("gamelist.txt", lines({tableheader}));
    show("pacman");
    expectlines(expected(notable, noinstructions));

    // With the list gone the readme takes its place. It has no header line, yet the expected
    // screen does.
    std::filesystem::remove("gamelist.txt");
    show("pacman");
    expectlines(expected(pacmanrow, {"Pac-Man (\"pacman\")", "===", "From the readme."}));
}

TEST_F(gameinfo, NeitherFile) {
    show("pacman");
    // Both messages are centred: 39 characters leave 41 columns, so the first starts at 20, and 32
    // leave 48, so the second starts at 24. The first stands out in scheme colour 6 against colour
    // 5 around it.
    EXPECT_EQ(screen.text(20, 8, 39), "GAMELIST.TXT/README.TXT does not exist!");
    EXPECT_EQ(screen.attr(20, 8), schemeattr(6));
    EXPECT_EQ(screen.text(24, 10, 32), "Game instructions not available.");
    EXPECT_EQ(screen.attr(24, 10), schemeattr(5));
    EXPECT_EQ(screen.attr(0, 0), schemeattr(5));
}

TEST_F(gameinfo, DamagedFilesShowNothingFound) {
    // Built with a count because a plain literal would end at its NUL and add nothing to the
    // strings below.
    std::string nul(1, '\0');
    const std::vector<std::string> damaged = {
        "",
        std::string(200000, 'x'),                                    // no line end at all
        "|" + std::string(300, '|') + nul + "pacman\n(\"" + nul,     // bars and NUL bytes
        "Pac-Man (\"pac" + nul + "man\")\n===\n" + std::string(5000, '\r'),
        lines({"(\"", "===", "(\"", "===", "(\"pac"}),                 // titles without names
    };
    for (const std::string& bytes : damaged) {
        writebytes("gamelist.txt", bytes);
        show("pacman");
        // An empty or damaged file still counts as present, so the usual layout is expected, with
        // its "nothing found" lines on rows 2 and 4, and not the message about missing files.
        EXPECT_EQ(infolines[2], notable);
        EXPECT_EQ(infolines[4], noinstructions[0]);
    }
}

// What the emulator's list says of pacman, with catver.ini, nplayers.ini
// and a ROM check.
setfacts pacmanfacts() {
    setfacts f;
    f.name = "pacman";
    f.description = "Pac-Man (Midway)";
    f.year = "1980";
    f.manufacturer = "Namco (Midway license)";
    f.cloneof = "puckman";
    f.romof = "puckman";
    f.needschd = true;
    // Shown as "Driver: not working", while imperfect on the next line is shown as it is.
    f.driver = setstatus::preliminary;
    f.emulation = setstatus::imperfect;
    f.players = 2;
    // Kept without a space after the comma; the screen puts one in, as "joy, dial".
    f.controls = "joy,dial";
    f.buttons = 1;
    // A quarter turn is shown as a vertical screen. The cases below with 0 and 180 expect a
    // horizontal one.
    f.rotate = 90;
    f.genre = "Maze / Collect";
    f.mature = true;
    f.nplayers = "2P alt";
    // Checked against the archive that is there now.
    std::filesystem::create_directories("roms");
    // The content is no real archive and need not be: the file's size and time are what the stamp
    // below takes from it.
    writebytes("roms/pacman.zip", std::string(4096, 'z'));
    romstamp stamp = romstampof("pacman", "puckman");
    // The stamp ties the verdict to the archive as it is now, so it must be taken after the file
    // is written. The line break between the two faults becomes "; " on the screen.
    f.roms = {romstate::bad, "pm1_prg1.6e: NOT FOUND\npm1_prg2.6k: NOT FOUND", stamp.size, stamp.time};
    return f;
}

// Takes lines of at most 80 characters; with a longer one the unsigned subtraction would wrap to a
// huge count.
std::string padded(const std::string& line) { return line + std::string(80 - line.size(), ' '); }

// A check whose archive changed since says nothing of the ROMs any more.
TEST_F(gameinfo, AChangedArchiveLeavesTheCheckOut) {
    setfactsdb.add(pacmanfacts());
    // Seven bytes replace 4,096, so the size alone gives the change away even if both writes fall
    // within the same clock tick.
    writebytes("roms/pacman.zip", "changed");
    show("pacman");
    for (int row = 0; row < 24; ++row) EXPECT_EQ(screen.row(row).find("ROMs:"), std::string::npos) << row;
    // The remaining facts still stand: the outdated check takes away its own line and nothing
    // else.
    EXPECT_EQ(screen.row(1), padded("Pac-Man (Midway)"));
}

TEST_F(gameinfo, AKnownSetShowsItsFactsAboveTheDocumentation) {
    writebytes("gamelist.txt", lines({tableheader, pacmanrow, "", "Pac-Man (\"pacman\")", "==================",
                                      "Eat the dots, avoid the ghosts."}));
    setfactsdb.add(pacmanfacts());
    show("pacman");
    const std::vector<std::string> rows = {
        "Never played",  // the plays stand above the facts
        "Pac-Man (Midway)",
        "Year: 1980   Manufacturer: Namco (Midway license)   Parent: puckman",
        "Genre: Maze / Collect (mature)   Players: 2 (2P alt)",
        "Controls: joy, dial, 1 button   Screen: vertical",
        "Driver: not working   Emulation: imperfect   Set: needs a CHD",
        "ROMs: bad - pm1_prg1.6e: NOT FOUND; pm1_prg2.6k: NOT FOUND",
        "",
        tableheader,
        std::string(80, '='),
        pacmanrow,
        "",
        "Pac-Man (\"pacman\")",
        "==================",
        "Eat the dots, avoid the ghosts.",
    };
    // Seven rows of plays and facts and an empty one push the documentation down, so its header is
    // on row 8 instead of row 0. Rows past the list must be blank, and the colour is checked in
    // the first and last columns.
    for (int row = 0; row < 24; ++row) {
        EXPECT_EQ(screen.row(row), padded(row < static_cast<int>(rows.size()) ? rows[row] : "")) << row;
        EXPECT_EQ(screen.attr(0, row), schemeattr(3)) << row;
        EXPECT_EQ(screen.attr(79, row), schemeattr(3)) << row;
    }
    EXPECT_EQ(screen.row(24), padded("Press any key to return to KIRALO"));
    EXPECT_EQ(screen.attr(0, 24), schemeattr(4));
}

// A case starts from pacmanfacts() and edits it through a plain function pointer, which is why the
// lambdas below capture nothing. The rows leave out the plays above them and the messages that
// follow.
struct factcase {
    const char* what;
    void (*change)(setfacts&);
    std::vector<std::string> rows;  // above the empty line
};

const factcase factcases[] = {
    {"a BIOS set",
     [](setfacts& f) {
         // Clearing everything first means that a fact absent from the expected rows is truly
         // unset. The name has to be put back, as the facts are looked up by it.
         f = {};
         f.name = "pacman";
         f.description = "Neo-Geo MV-6F";
         f.year = "1990";
         f.manufacturer = "SNK";
         f.bios = true;
     },
     {"Neo-Geo MV-6F", "Year: 1990   Manufacturer: SNK", "Set: BIOS"}},
    {"a working mechanical set on a horizontal screen, nplayers.ini's players only",
     [](setfacts& f) {
         f = {};
         f.name = "pacman";
         f.year = "198?";
         f.mechanical = true;
         f.driver = f.emulation = setstatus::good;
         f.nplayers = "1P";
         f.rotate = 0;
         // Sets the verdict alone; the test fills in size and time afterwards.
         f.roms.state = romstate::good;
     },
     {"Year: 198?", "Players: 1P   Screen: horizontal", "Driver: working   Emulation: working   Set: mechanical",
      "ROMs: good"}},
    {"a device without ROM files, buttons only, a mature set without a genre",
     [](setfacts& f) {
         f = {};
         f.name = "pacman";
         f.device = true;
         f.noromfiles = true;
         f.buttons = 4;
         f.mature = true;
         // Half a turn leaves the screen horizontal.
         f.rotate = 180;
     },
     {"Genre: (mature)   Controls: 4 buttons   Screen: horizontal", "Set: device, needs no ROM files"}},
    {"a description longer than the screen, UTF-8, the best ROMs there are",
     [](setfacts& f) {
         // After conversion this is 95 characters, 5 for the word and its space and 90 letters:
         // the first row takes 80 of them and the second the remaining 15.
         f.description = "Caf\xC3\xA9 " + std::string(90, 'd');
         f.roms = {romstate::bestavailable, "", 1, 1};
     },
     {"Caf\x82 " + std::string(75, 'd'), std::string(15, 'd'),
      "Year: 1980   Manufacturer: Namco (Midway license)   Parent: puckman",
      "Genre: Maze / Collect (mature)   Players: 2 (2P alt)", "Controls: joy, dial, 1 button   Screen: vertical",
      "Driver: not working   Emulation: imperfect   Set: needs a CHD", "ROMs: best available"}},
};

class factscases : public gameinfo, public ::testing::WithParamInterface<factcase> {};

// Without documentation the facts stand above what the screen says of it.
TEST_P(factscases, FactsAboveTheMissingDocumentation) {
    setfacts facts = pacmanfacts();
    GetParam().change(facts);
    // The stamp is renewed after the change, because a case may have cleared it or altered the
    // parent. An outdated one would drop the ROM line, as in AChangedArchiveLeavesTheCheckOut.
    romstamp stamp = romstampof(facts.name, facts.cloneof);  // checked against the archive there now
    facts.roms.size = stamp.size;
    facts.roms.time = stamp.time;
    setfactsdb.add(facts);
    show("PACMAN");  // the list's names are the set names in lower case
    std::vector<std::string> rows = {"Never played"};
    rows.insert(rows.end(), GetParam().rows.begin(), GetParam().rows.end());
    // Below facts the two messages start in column 0 on neighbouring rows, not centred on rows 8
    // and 10 as for a set without facts.
    for (const char* line : {"", "GAMELIST.TXT/README.TXT does not exist!", "Game instructions not available."})
        rows.push_back(line);
    rows.resize(24);
    for (int row = 0; row < 24; ++row) EXPECT_EQ(screen.row(row), padded(rows[row])) << row;
    EXPECT_EQ(screen.row(24), padded("Press any key to return to KIRALO"));
}

// Numbered names are used because the descriptions in what contain spaces and commas, which test
// names may not.
INSTANTIATE_TEST_SUITE_P(sets, factscases, ::testing::ValuesIn(factcases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(gameinfo, AnUnknownSetShowsTheScreenAsBefore) {
    writebytes("gamelist.txt", lines(documentation(), "\r\n"));
    show("pacman");
    // Plain auto makes a copy, so the later calls of show() cannot alter the screen kept for
    // comparison.
    auto documented = screen.cells();
    std::filesystem::remove("gamelist.txt");
    show("pacman");
    auto nofile = screen.cells();

    setfacts other = pacmanfacts();
    // The facts now belong to the parent alone. They must not leak to pacman, whose screen has to
    // stay the same cell for cell, with the documentation and without.
    other.name = "puckman";
    setfactsdb.add(other);
    writebytes("gamelist.txt", lines(documentation(), "\r\n"));
    show("pacman");
    EXPECT_EQ(screen.cells(), documented);
    std::filesystem::remove("gamelist.txt");
    show("pacman");
    EXPECT_EQ(screen.cells(), nofile);
    EXPECT_EQ(screen.text(20, 8, 39), "GAMELIST.TXT/README.TXT does not exist!");
}

struct linecase {
    std::string bytes;
    std::vector<std::string> lines;  // the lines read before false
    std::string rest;                // what the false read leaves
};

// True stands for a finished line, ended by a newline or by reaching 80 characters; false means
// the end of the file, with the unfinished rest left in line. Carriage returns are dropped
// wherever they stand, so "a\rb" reads as "ab". A line end straight after the 80th character
// belongs to that line.
TEST(readtextline, LineEndsAndLongLines) {
    const std::vector<linecase> cases = {
        {"abc\r\ndef\n", {"abc", "def"}, ""},
        {"a\rb\n\nlast", {"ab", ""}, "last"},
        {std::string(100, 'x') + "\n", {std::string(80, 'x'), std::string(20, 'x')}, ""},
        {std::string(80, 'y') + "\r\nz\n", {std::string(80, 'y'), "z"}, ""},  // no empty line after 80
        {std::string(160, 'w'), {std::string(80, 'w'), std::string(80, 'w')}, ""},
    };
    for (const linecase& c : cases) {
        std::FILE* file = std::tmpfile();
        std::fwrite(c.bytes.data(), 1, c.bytes.size(), file);
        // Going back to the start is needed for the position and also because C requires a
        // repositioning between writing to a stream and reading from it.
        std::rewind(file);
        std::string line;
        for (const std::string& want : c.lines) {
            ASSERT_TRUE(readtextline(file, line)) << want;
            EXPECT_EQ(line, want);
        }
        EXPECT_FALSE(readtextline(file, line));
        // A caller that stops at false has to look at this rest, or it loses a last line without a
        // line end.
        EXPECT_EQ(line, c.rest);
        std::fclose(file);
    }
}

// The position counts from 0: "Pac-Man" takes 0 to 6 and the space 7, so the bracket is at 8. An
// empty search text gives -1, unlike std::string::find, which would return 0.
TEST(findtext, FirstPositionOrMinusOne) {
    EXPECT_EQ(findtext("Pac-Man (\"pacman\")", "(\""), 8);
    EXPECT_EQ(findtext("a (\"x\") b (\"y\")", "(\""), 2);
    EXPECT_EQ(findtext("=== ===", "==="), 0);
    EXPECT_EQ(findtext("==", "==="), -1);
    EXPECT_EQ(findtext("anything", ""), -1);
    EXPECT_EQ(findtext("", "x"), -1);
}

}  // namespace

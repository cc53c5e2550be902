// The game information screen on today's documentation: history.xml,
// history.dat and mameinfo.dat where the emulator's ui.ini says, a game's
// own entry or its base game's, shown a page at a time.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "db/gamedb.h"
#include "db/setfacts.h"
#include "launch/emulator.h"
#include "screen/screen.h"
#include "support/fakes.h"
#include "support/gamedata.h"
#include "support/screentest.h"
#include "support/tempfolder.h"
#include "view/docindex.h"
#include "view/doctext.h"
#include "view/history.h"
#include "view/view.h"

namespace {

namespace fs = std::filesystem;

// Every screen the viewer waited on, each answered with the next scripted key.
struct pagerecorder {
    // Static because the terminal calls take() as a plain function. The contents last from one
    // call of show() to the next, so SetUp empties them, and a test that shows a second game
    // clears screens itself.
    static inline std::vector<std::vector<std::string>> screens;
    static inline std::string keys;
    static bool take(platform::faketerminal& terminal) {
        // A limit for a viewer that never stops asking: after 20 screens no further key is typed.
        if (screens.size() >= 20) return false;
        std::vector<std::string> rows;
        for (int row = 0; row < 25; ++row) rows.push_back(terminal.row(row));
        screens.push_back(rows);
        // The current screen is already stored, so its key is at size - 1: the first screen takes
        // keys[0]. Once the script runs out a space is typed, so an empty script pages through to
        // the end.
        char key = screens.size() <= keys.size() ? keys[screens.size() - 1] : ' ';
        terminal.type(std::string(1, key));
        return true;
    }
};

// Meant for text of at most 80 characters; the unsigned subtraction would wrap on more.
std::string padded(const std::string& text) { return text + std::string(80 - text.size(), ' '); }

// The software entry for galaxian stands before the arcade one, so a search that took any matching
// name would show the home version. The first entry has two system names and a mixture of numeric
// and named entities with raw UTF-8.
const char* const historyxml =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<history version=\"2.51\" date=\"2023-01-01\">\n"
    "\t<entry>\n"
    "\t\t<systems>\n"
    "\t\t\t<system name=\"pacman\" />\n"
    "\t\t\t<system name=\"puckman\" />\n"
    "\t\t</systems>\n"
    "\t\t<text>\n"
    "Pac-Man &#169; 1980 Namco &amp; Midway.\n"
    "\n"
    "- TRIVIA -\n"
    "\n"
    "Toru Iwatani\xE2\x80\x99s &quot;Puck Man&quot; &lt;eats&gt; everything\xE2\x80\xA6 S\xC3\xA3o Paulo &#x2591;\n"
    "\t\t</text>\n"
    "\t</entry>\n"
    "\t<entry>\n"
    "\t\t<software>\n"
    "\t\t\t<item list=\"nes\" name=\"galaxian\" />\n"
    "\t\t</software>\n"
    "\t\t<text>\nThe home version.\n\t\t</text>\n"
    "\t</entry>\n"
    "\t<entry>\n"
    "\t\t<systems><system name=\"galaxian\"/></systems>\n"
    "\t\t<text>\nGalaxian &#9733; arcade.\n\t\t</text>\n"
    "\t</entry>\n"
    "</history>\n";

// The first entry has an empty line after $bio and the second has none, yet both are expected to
// start on the same screen row. The name lists end in a comma, which must not count as a further
// name.
const char* const historydat =
    "## history.dat in its old form\n"
    "$info=dkong,dkongjp,\n"
    "$bio\n"
    "\n"
    "Donkey Kong (c) 1981 Nintendo.\n"
    "$end\n"
    "\n"
    "$info=zaxxon,\n"
    "$bio\n"
    "Zaxxon from the dat.\n"
    "$end\n";

// Differs from the history form: the name has no comma after it, and the text follows $mame
// instead of $bio.
const char* const mameinfodat =
    "# MAMEINFO.DAT\n"
    "$info=pacman\n"
    "$mame\n"
    "Sound: Namco WSG.\n"
    "$end\n";

class history : public screentest {
protected:
    void SetUp() override {
        screentest::SetUp();
        pagerecorder::screens.clear();
        pagerecorder::keys.clear();
        // Called when the viewer wants a key and none is waiting. No key is typed in advance, so
        // each wait is recorded.
        screen.onempty = pagerecorder::take;
        // The emulator is asked nothing: it knows no settings.
        askemulatorswith([](const std::string&) { return emulatorinfo{}; });
    }
    void TearDown() override {
        setfactsdb.clear();
        askemulatorswith({});
        screentest::TearDown();
    }
    // Shows the screen of the game at index; the screens it waited on.
    const std::vector<std::vector<std::string>>& show(int index, const std::string& keys = "") {
        // Sets the script but keeps the screens of earlier calls. The returned reference is to the
        // recorder's own list, so clearing that list also empties what the caller holds.
        pagerecorder::keys = keys;
        showgameinfo(index);
        return pagerecorder::screens;
    }
    // Returns the index that show() needs. The base is the game whose entry may stand in when this
    // one has none.
    int game(const char* name, const char* base = "!none") {
        return gamedata::addgame({.name = name, .title = name, .base = base});
    }
    tempfolder folder;
};

TEST_F(history, XmlEntryDecodedAndInTheCodePage) {
    writebytes("history.xml", historyxml);
    int pacman = game("pacman");
    const auto& screens = show(pacman);
    ASSERT_EQ(screens.size(), 1u);
    EXPECT_EQ(screens[0][0], padded("Never played"));  // the plays stand above the entry
    // The entry begins on row 2, below the plays and an empty row; the line break right after the
    // opening text tag adds no row of its own.
    EXPECT_EQ(screens[0][2], padded("Pac-Man (c) 1980 Namco & Midway."));
    EXPECT_EQ(screens[0][3], padded(""));
    EXPECT_EQ(screens[0][4], padded("- TRIVIA -"));
    // ’ … ã have no letter of their own in the code page; the light shade has (0xB0).
    EXPECT_EQ(screens[0][6], padded("Toru Iwatani's \"Puck Man\" <eats> everything... Sao Paulo \xB0"));
    // The tabs before the closing text tag must leave nothing visible.
    EXPECT_EQ(screens[0][7], padded(""));
    EXPECT_EQ(screens[0][24], padded("Press any key to return to KIRALO"));
    EXPECT_EQ(screen.attr(0, 0), schemeattr(3));
    EXPECT_EQ(screen.attr(0, 24), schemeattr(4));
}

TEST_F(history, XmlSecondNameAndSoftwareListsIgnored) {
    writebytes("history.xml", historyxml);
    EXPECT_EQ(show(game("puckman"))[0][2], padded("Pac-Man (c) 1980 Namco & Midway."));
    // Without this, index 0 would still be puckman's screen.
    pagerecorder::screens.clear();
    // The home version's entry names no arcade system.
    EXPECT_EQ(show(game("galaxian"))[0][2], padded("Galaxian * arcade."));
}

TEST_F(history, CloneWithoutAnEntryShowsItsBaseGames) {
    fs::create_directory("dats");
    // An empty file in one of the default folders must not end the search: the entry comes from
    // the XML file in another.
    writebytes("dats/history.dat", "");
    fs::create_directory("history");
    writebytes("history/history.xml", historyxml);
    int clone = game("pacmanf", "pacman");
    EXPECT_EQ(show(clone)[0][2], padded("Pac-Man (c) 1980 Namco & Midway."));
}

TEST_F(history, DatEntryByAnyOfItsNames) {
    fs::create_directory("dats");
    writebytes("dats/history.dat", historydat);
    EXPECT_EQ(show(game("dkongjp"))[0][2], padded("Donkey Kong (c) 1981 Nintendo."));
    pagerecorder::screens.clear();
    EXPECT_EQ(show(game("zaxxon"))[0][2], padded("Zaxxon from the dat."));
    pagerecorder::screens.clear();
    // Fallback to the base works for the old format too: dkongx has no entry, dkong has one.
    EXPECT_EQ(show(game("dkongx", "dkong"))[0][2], padded("Donkey Kong (c) 1981 Nintendo."));
}

TEST_F(history, XmlBeforeDatAndMameinfoAfter) {
    writebytes("history.xml", historyxml);
    writebytes("history.dat", "$info=pacman,\n$bio\nFrom the dat.\n$end\n");
    writebytes("mameinfo.dat", mameinfodat);
    const auto& screens = show(game("pacman"));
    ASSERT_EQ(screens.size(), 1u);
    // Both history files know pacman, and the XML text is the one shown. It takes rows 2 to 6, one
    // empty row follows, and the text of mameinfo.dat starts on row 8.
    EXPECT_EQ(screens[0][2], padded("Pac-Man (c) 1980 Namco & Midway."));
    EXPECT_EQ(screens[0][7], padded(""));
    EXPECT_EQ(screens[0][8], padded("Sound: Namco WSG."));
}

TEST_F(history, AKnownSetsFactsStandAboveItsEntryOnTheFirstPage) {
    std::string text;
    for (int i = 1; i <= 30; ++i) text += "line " + std::to_string(i) + "\n";
    writebytes("history.dat", "$info=pacman,\n$bio\n" + text + "$end\n");
    setfacts facts;
    facts.name = "pacman";
    facts.description = "Pac-Man (Midway)";
    facts.year = "1980";
    facts.manufacturer = "Namco (Midway license)";
    setfactsdb.add(facts);
    const auto& screens = show(game("pacman"));
    ASSERT_EQ(screens.size(), 2u);
    EXPECT_EQ(screens[0][0], padded("Never played"));
    EXPECT_EQ(screens[0][1], padded("Pac-Man (Midway)"));
    EXPECT_EQ(screens[0][2], padded("Year: 1980   Manufacturer: Namco (Midway license)"));
    EXPECT_EQ(screens[0][3], padded(""));
    EXPECT_EQ(screens[0][4], padded("line 1"));
    EXPECT_EQ(screens[0][23], padded("line 20"));
    EXPECT_EQ(screens[0][24], padded("Press any key for more, Escape to return to KIRALO"));
    EXPECT_EQ(screens[1][0], padded("line 21"));
    EXPECT_EQ(screens[1][9], padded("line 30"));
    EXPECT_EQ(screens[1][24], padded("Press any key to return to KIRALO"));
}

TEST_F(history, GameWithNoEntry) {
    writebytes("history.xml", historyxml);
    writebytes("history.dat", historydat);
    const auto& screens = show(game("xevious", "xeviousa"));
    ASSERT_EQ(screens.size(), 1u);
    // The files exist but know neither the game nor its base, which gives a different message from
    // missing files. Its 51 characters leave 29 columns, so it starts at 14.
    EXPECT_EQ(screens[0][8], padded(std::string(14, ' ') + "HISTORY.XML/HISTORY.DAT has no entry for this game."));
    EXPECT_EQ(screens[0][10], padded(std::string(24, ' ') + "Game instructions not available."));
    EXPECT_EQ(screen.attr(0, 0), schemeattr(5));
}

TEST_F(history, GamelistFirstWhenItKnowsTheGameOrItsBase) {
    writebytes("history.xml", historyxml);
    writebytes("gamelist.txt", "Pac-Man (\"pacman\")\n==================\nFrom the gamelist.\n");
    // The title is on row 4 because the gamelist has its own layout, with the table part above the
    // block. A history entry would start on row 2.
    EXPECT_EQ(show(game("pacman"))[0][4], padded("Pac-Man (\"pacman\")"));
    pagerecorder::screens.clear();
    // The base is looked up in the gamelist before the history files are tried, otherwise the XML
    // entry for pacman would appear here.
    EXPECT_EQ(show(game("pacmanf", "pacman"))[0][6], padded("From the gamelist."));
    pagerecorder::screens.clear();
    // The gamelist knows nothing of puckman: the history files do.
    EXPECT_EQ(show(game("puckman"))[0][2], padded("Pac-Man (c) 1980 Namco & Midway."));
    pagerecorder::screens.clear();
    // Nobody knows xevious: the gamelist's screen as it always was.
    const auto& screens = show(game("xevious"));
    EXPECT_EQ(screens[0][2], padded("No Table entry for this game."));
    EXPECT_EQ(screens[0][4], padded("No instructions available."));
}

TEST_F(history, LongEntryInPagesAndEscapeReturns) {
    std::string text;
    for (int i = 1; i <= 50; ++i) text += "line " + std::to_string(i) + "\n";
    // Wraps into a full row of 80 and one of 20, so the last page has six rows for five lines of
    // text.
    text += std::string(100, 'w') + "\n";
    writebytes("history.dat", "$info=pacman,\n$bio\n" + text + "$end\n");
    int pacman = game("pacman");
    const auto& screens = show(pacman, "  ");
    ASSERT_EQ(screens.size(), 3u);
    EXPECT_EQ(screens[0][2], padded("line 1"));
    EXPECT_EQ(screens[0][23], padded("line 22"));
    EXPECT_EQ(screens[0][24], padded("Press any key for more, Escape to return to KIRALO"));
    EXPECT_EQ(screens[1][0], padded("line 23"));
    EXPECT_EQ(screens[2][0], padded("line 47"));
    EXPECT_EQ(screens[2][4], std::string(80, 'w'));
    EXPECT_EQ(screens[2][5], padded(std::string(20, 'w')));
    EXPECT_EQ(screens[2][24], padded("Press any key to return to KIRALO"));

    pagerecorder::screens.clear();
    // Escape on the first page has to return at once, so no second screen is recorded.
    EXPECT_EQ(show(pacman, "\x1b").size(), 1u);
}

TEST_F(history, OnTwentyFourRowsAPageHoldsALineLessAndNoneGoesUnseen) {
    screen.twentyfourrows = true;
    std::string text;
    for (int i = 1; i <= 30; ++i) text += "line " + std::to_string(i) + "\n";
    writebytes("history.dat", "$info=pacman,\n$bio\n" + text + "$end\n");
    const auto& screens = show(game("pacman"), " ");
    ASSERT_EQ(screens.size(), 2u);
    EXPECT_EQ(screen.sparerow, 23);
    EXPECT_EQ(screens[0][22], padded("line 21"));
    EXPECT_EQ(screens[0][23], padded(""));  // the row the terminal leaves out
    EXPECT_EQ(screens[1][0], padded("line 22"));
}

TEST_F(history, HistorypathOfTheEmulatorsUiIni) {
    fs::create_directories("ini");
    fs::create_directories("docs/more");
    // Comment lines, padding after the key and quotes around the value must all be coped with; the
    // value itself is a list parted by semicolons.
    writebytes("ini/ui.ini", "#\n# UI\n#\nhistorypath               \"docs;docs/more\"\n");
    writebytes("docs/more/history.dat", historydat);
    writebytes("history.xml", historyxml);  // not on the path
    // The argument is a list as well: nothere has no ui.ini, so the search goes on to ini.
    EXPECT_EQ(historyfolders("nothere;ini"), (std::vector<std::string>{"docs", "docs/more"}));
    EXPECT_EQ(historylines(historyfolders("ini"), {"dkong"}).front(), "Donkey Kong (c) 1981 Nintendo.");
    // The XML file does know pacman, but it lies in the current folder, which this historypath
    // leaves out. The default folders are not added to a path that was found.
    EXPECT_TRUE(historylines(historyfolders("ini"), {"pacman"}).empty());
    EXPECT_EQ(historyfolders("nothere"), (std::vector<std::string>{"history", "dats", "."}));
}

TEST_F(history, UiIniInTheGamesEmulatorsInipath) {
    std::filesystem::create_directories("emu/ini");
    std::filesystem::create_directories("docs");
    writebytes("emu/ini/ui.ini", "historypath docs\n");
    writebytes("docs/history.dat", historydat);
    // A decoy in the current folder, one of the defaults: its text would appear if the emulator's
    // inipath were ignored.
    writebytes("history.dat", "$info=dkong\n$bio\nNot on the emulator's path.\n$end\n");
    std::string asked;
    // Captures a local by reference, which holds because TearDown replaces the function before
    // another test can call it.
    askemulatorswith([&asked](const std::string& program) {
        asked = program;
        emulatorinfo info;
        info.current = true;
        info.settings["inipath"] = "emu/ini";
        return info;
    });
    writebytes("mame", "#!/bin/sh\n");
    std::filesystem::permissions("mame", std::filesystem::perms::owner_all);
    EXPECT_EQ(show(game("dkong"))[0][2], padded("Donkey Kong (c) 1981 Nintendo."));
    EXPECT_EQ(asked, (std::filesystem::current_path() / "mame").string());
}

TEST(docindex, DamagedFilesGiveWhatTheyCan) {
    std::string nul(1, '\0');
    const std::vector<std::string> damaged = {
        "",
        "<entry><systems><system name=\"pacman\"/>",                     // cut short
        "<entry><system name=\"pacman\"/><text>no end",                  // text without its end
        std::string(300000, '<'),                                        // tags that never close
        "<entry><system name=\"" + std::string(5000, 'p') + "\"/><text>x</text></entry>",
        "<" + nul + "entry" + nul + "><system name='pacman" + nul + "'/>",
        "$info=pacman\n$bio\nno end",
        "$end\n$bio\n$info=\n$end\n" + std::string(100000, '$'),
    };
    for (const std::string& bytes : damaged) {
        // Each text is read in both formats, so one that suits the XML reader is also nonsense for
        // the other. The result must be no entry for pacman: an entry whose end never comes is
        // left out, as is a name with a NUL in it.
        for (docformat format : {docformat::xml, docformat::dat}) {
            std::FILE* file = std::tmpfile();
            std::fwrite(bytes.data(), 1, bytes.size(), file);
            std::rewind(file);
            docindex index = indexdocfile(file, format);
            std::fclose(file);
            // Just the first 60 bytes go into the message, as some of these texts run to 300,000.
            EXPECT_EQ(index.count("pacman"), 0u) << bytes.substr(0, 60);
        }
    }
}

// Tags and lines that straddle the blocks the file is read in are found.
TEST(docindex, EntriesAcrossReadBlocks) {
    // The paddings place the entry around the mark of 1,048,576 bytes. With 20 bytes to spare the
    // mark falls inside the system tag of the XML and right before "Hi" in the dat text; with 3 it
    // splits the entry tag and the $info word; with 5 beyond, it lies in the padding.
    for (std::size_t pad : {(1u << 20) - 20, (1u << 20) - 3, (1u << 20) + 5}) {
        std::string xml = std::string(pad, ' ') + "<entry><systems><system name=\"pacman\"/></systems><text>Hi</text></entry>";
        std::string dat = std::string(pad, 'x') + "\n$info=pacman,\n$bio\nHi\n$end\n";
        for (auto [bytes, format] : {std::pair{xml, docformat::xml}, std::pair{dat, docformat::dat}}) {
            std::FILE* file = std::tmpfile();
            std::fwrite(bytes.data(), 1, bytes.size(), file);
            std::rewind(file);
            docindex index = indexdocfile(file, format);
            std::fclose(file);
            ASSERT_EQ(index.count("pacman"), 1u) << pad;
            // Offset and length count bytes of the file, so they can be applied to the original
            // text. Comparing two characters leaves aside any line end that the length includes.
            EXPECT_EQ(bytes.substr(index["pacman"].offset, index["pacman"].length).substr(0, 2), "Hi");
        }
    }
}

TEST(docindex, ChangedFileIsIndexedAgain) {
    tempfolder folder;
    writebytes("history.dat", "$info=pacman\n$bio\nOld.\n$end\n");
    // The name is found whatever its letter case, and the entry keeps its line end.
    EXPECT_EQ(docentry("history.dat", docformat::dat, "PACMAN"), "Old.\n");
    // The new text is longer than the old, so the file's size differs even if both writes carry
    // the same time. An index kept from the first read would give a wrong length.
    writebytes("history.dat", "$info=pacman\n$bio\nThe new text.\n$end\n");
    EXPECT_EQ(docentry("history.dat", docformat::dat, "pacman"), "The new text.\n");
    // An unknown name and a missing file both give a result that tests as false, not an empty
    // text.
    EXPECT_FALSE(docentry("history.dat", docformat::dat, "galaga"));
    EXPECT_FALSE(docentry("missing.dat", docformat::dat, "pacman"));
}

TEST(doctext, EntitiesAndNearestCharacters) {
    EXPECT_EQ(decodeentities("&amp;&lt;&gt;&quot;&apos;&#65;&#x42;&#X43;"), "&<>\"'ABC");
    // What cannot be decoded stays as written: unknown names, numbers without valid digits, zero,
    // a surrogate and a value beyond Unicode.
    EXPECT_EQ(decodeentities("&bogus; & &#; &#xZZ; &#0; &#xD800; &#99999999999;"),
              "&bogus; & &#; &#xZZ; &#0; &#xD800; &#99999999999;");
    EXPECT_EQ(nearestcp437("\xC3\xA9\xC3\xB1\xC3\x85"), "\x82\xA4\x8F");  // in the code page
    // The literal is split before the d because a hex escape takes in as many hex digits as
    // follow, and d is one. One letter may become two, as the oe ligature does.
    EXPECT_EQ(nearestcp437("\xC5\x81\xC3\xB3" "d\xC5\xBA \xC5\x93uvre \xE2\x80\x9Cq\xE2\x80\x9D \xE2\x80\x93 \xEF\xBC\xA1"),
              "L\xA2" "dz oeuvre \"q\" - A");
    // A character with no near equivalent becomes a question mark; a tab and a control character
    // each become a space.
    EXPECT_EQ(nearestcp437("\xE6\x97\xA5\tx\x01"), "? x ");
    EXPECT_EQ(nearestcp437("\xFF\xC3"), "\xFF\xC3");  // not UTF-8: as it stands
}

}  // namespace

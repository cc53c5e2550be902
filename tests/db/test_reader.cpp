/*
 * Builds INI files as byte strings, loads them into the shared gamedb and checks the fields, the
 * option codes and the bytes saved again. Codes are held in slots whose order differs from that of
 * the file, so tests compare either one slot or all codes put back in file order. Because gamedb
 * outlives a load, loops over several files reset it before each one. Files with too many records
 * or a missing line end the program with status 2, which the last tests catch together with the
 * printed text.
 */
#include <string>
#include <vector>

#include "dbfixture.h"

namespace {

using gamedata::gameentry;

// Six codes in file order: colour scheme, flashing, cheats, debug log, rescan mode and unsafe
// video modes.
const std::string rescanon = "0y0n11";  // leaves the availability flags as read

// Each special value sits in a game of its own, so a failing comparison points to one field. The
// extra text has 79 characters, the most that is kept, and one code lies above 127 to catch a
// signed char going wrong.
std::vector<gameentry> samplegames() {
    std::vector<gameentry> games = gamedata::generategames(40, 7);
    games[1].extra = std::string(79, 'e');
    games[2].base = "pacman";
    games[3].sample = "galaxian";
    games[4].exe = "MAME32";
    games[5].codes[16] = 'n';
    games[6].codes[18] = static_cast<char>(250);
    return games;
}

const char* const readerrorprompt =
    "\n\nError reading INI file - Aborting....\n"
    "KIRALO.INI may be corrupted or from a previous version (the file format has\n"
    "changed a little in version 1.8 - don't panic!)\n\n"
    "\nOptions :\n  (T)ry updating INI file to new format\n  (E)xit back to DOS\n\n";

// Nothing in the sample needs cutting or repair, so the saved file must match byte for byte; any
// value changed on the way in or out shows here.
TEST_F(dbtest, ReadingAndWritingAgainGivesTheSameBytes) {
    std::string file = gamedata::inifile(samplegames(), rescanon);
    load(file);
    EXPECT_EQ(gamedb.count, 40);
    EXPECT_EQ(savedfile(), file);
}

TEST_F(dbtest, FieldsGoToTheirPlaces) {
    // Digits are stored as numbers and letters as characters: the leading 2 becomes the number 2,
    // while n stays the letter. All six codes differ from those of the usual settings.
    load(gamedata::inifile(samplegames(), "2n1b01"));
    EXPECT_STREQ(gamedb.records[2].base, "pacman");
    EXPECT_STREQ(gamedb.records[3].sample, "galaxian");
    EXPECT_STREQ(gamedb.records[4].exe, "MAME32");
    EXPECT_EQ(std::string(gamedb.records[1].extra), std::string(79, 'e'));
    EXPECT_EQ(gamedb.records[39].optindex, 39);
    EXPECT_EQ(optionsof(6)[18], 250);
    const feoptions& s = gamedb.feoptions;
    EXPECT_EQ(s.colourscheme, 2);
    EXPECT_EQ(s.flashing, 'n');
    EXPECT_EQ(s.cheats, 1);
    EXPECT_EQ(s.logdebug, 'b');
    EXPECT_EQ(s.rescanmode, 0);
    EXPECT_EQ(s.unsafevidmodes, 1);
}

TEST_F(dbtest, SettingsDirectoriesAreRead) {
    load(gamedata::defaultrecord() + gamedata::settingsrecord("0y0n11", "d:\\samples", "pics", "/mnt/roms"));
    EXPECT_STREQ(gamedb.feoptions.altsampledir, "d:\\samples");
    EXPECT_STREQ(gamedb.feoptions.altpcxdir, "pics");
    EXPECT_STREQ(gamedb.feoptions.altromdir, "/mnt/roms");
}

TEST_F(dbtest, AnEmptyFileKeepsTheBuiltInValues) {
    load("");
    EXPECT_EQ(gamedb.count, 0);
    // Without a settings record the built-in 2 stays. A settings record that is there but ends
    // before this code gives 3 instead, as ShortSettingsLines shows.
    EXPECT_EQ(gamedb.feoptions.rescanmode, 2);
    EXPECT_EQ(filecodes(gamedb.defaults), gamedata::builtincodes);
}

TEST_F(dbtest, PercentInsideTitlesIsNoRecord) {
    std::vector<gameentry> games = gamedata::generategames(3, 1);
    games[0].title = "100% Pac";
    // This title even begins with the percent sign, so the reader must go by where a line stands
    // in its record and not by its first character. A wrong split would shift the third game's
    // name.
    games[1].title = "%Start %";
    load(gamedata::inifile(games, rescanon));
    EXPECT_EQ(gamedb.count, 3);
    EXPECT_STREQ(gamedb.records[0].title, "100% Pac");
    EXPECT_STREQ(gamedb.records[1].title, "%Start %");
    EXPECT_STREQ(gamedb.records[2].name, "g0002");
}

TEST_F(dbtest, LinesEndingInLineFeedAloneAreRead) {
    std::string file = gamedata::inifile(samplegames(), rescanon);
    std::string lfonly;
    for (char c : file)
        if (c != '\r') lfonly += c;
    load(lfonly);
    EXPECT_EQ(gamedb.count, 40);
    // The comparison is with the file that still has its CRs: line ends are not remembered, and
    // saving writes CR LF again.
    EXPECT_EQ(savedfile(), file);
}

TEST_F(dbtest, KeysInMixedCase) {
    gameentry game{"PacMan", "Pac-Man"};
    std::string defaults = gamedata::builtincodes;
    defaults[0] = 'n';
    std::string file = gamedata::recordbytes(game) + gamedata::defaultrecord(defaults) +
                       gamedata::settingsrecord("1y0n11");
    // The replacements are as long as the keys, 7 characters, so nothing else in the file moves.
    file.replace(file.find("!kirdef"), 7, "!KIRDEF");
    file.replace(file.find("!kiropt"), 7, "!KirOpt");
    load(file);
    EXPECT_EQ(gamedb.count, 1);
    // Game names are folded to lower case on loading, like the keys of the two reserved records.
    EXPECT_STREQ(gamedb.records[0].name, "pacman");
    EXPECT_EQ(gamedb.defaults[0], 'n');
    EXPECT_EQ(gamedb.feoptions.colourscheme, 1);
}

TEST_F(dbtest, ALineLongerThanItsFieldIsCut) {
    // Every text is longer than its field: 16 characters are kept of the name, sample and base,
    // 255 of the title, and 79 of the extra text and exe. The surplus must be dropped up to the
    // line's end, or it would be read as the next field.
    gameentry game{"longname12345678901", std::string(300, 'T')};
    game.extra = std::string(200, 'e');
    game.sample = "samplename123456789";
    game.base = "basename12345678901";
    game.exe = std::string(90, 'm');
    load(gamedata::inifile({game}, rescanon));
    EXPECT_STREQ(gamedb.records[0].name, "longname12345678");
    EXPECT_EQ(std::string(gamedb.records[0].title), std::string(255, 'T'));
    EXPECT_EQ(std::string(gamedb.records[0].extra), std::string(79, 'e'));
    EXPECT_STREQ(gamedb.records[0].sample, "samplename123456");
    EXPECT_STREQ(gamedb.records[0].base, "basename12345678");
    EXPECT_EQ(std::string(gamedb.records[0].exe), std::string(79, 'm'));
}

// A value ends at the first CR of its line, and a NUL byte ends it too;
// the same whether the reader takes the file itself or the bytes the
// start-up backup already read from it.
TEST_F(dbtest, AValueEndsAtACarriageReturnOrANulByte) {
    // The cases sit on the edges of the 255-character title. With 254 letters the CR is the last
    // character that could fit and must not be kept; with 300 letters the NUL lies beyond the cut
    // and changes nothing.
    const struct {
        std::string line, title;
    } cases[] = {
        {"Pac-Man\rjunk", "Pac-Man"},
        {std::string("Pac\0Man", 7), "Pac"},
        {"\rPac-Man", ""},
        {"Pac-Man\r\r", "Pac-Man"},
        {std::string(254, 'T') + "\rX", std::string(254, 'T')},
        {std::string(300, 'T') + std::string(1, '\0'), std::string(255, 'T')},
    };
    for (const auto& c : cases) {
        std::string file = gamedata::inifile({{"pacman", "PLACE"}, {"qix", "Qix"}}, rescanon);
        // The raw bytes are put in after the file is built, so the CR or NUL stands in the title's
        // line exactly as listed.
        file.replace(file.find("PLACE"), 5, c.line);
        for (bool given : {false, true}) {
            resetgamedb();
            // When the bytes are passed in, the file on the disk is left empty, so a reader that
            // still went to the file would find no games.
            writebytes("kiralo.ini", given ? "" : file);
            std::FILE* in = std::fopen("kiralo.ini", "rb");
            ASSERT_NE(in, nullptr);
            if (given) readini(in, file);
            else readini(in);
            std::fclose(in);
            ASSERT_EQ(gamedb.count, 2) << c.title;
            EXPECT_EQ(std::string(gamedb.records[0].title), c.title) << given;
            // The second game shows that the rest of the spoiled line was skipped and not taken
            // for the following line.
            EXPECT_STREQ(gamedb.records[1].title, "Qix") << given;
        }
    }
}

TEST_F(dbtest, TextAfterTheCodesOnTheSameLineIsSkipped) {
    std::vector<gameentry> games = gamedata::generategames(2, 3);
    std::string file = gamedata::inifile(games, rescanon);
    // This is the first codes line, just after its last x and before the CR LF.
    std::size_t end = file.find("xxxxx\r\n") + 5;
    // The text holds an at sign, which also marks a line of its own in the file; here it must not
    // be taken for that line.
    file.insert(end, "junk 100 @ text");
    load(file);
    EXPECT_EQ(gamedb.count, 2);
    EXPECT_STREQ(gamedb.records[1].name, "g0001");
    EXPECT_EQ(filecodes(optionsof(0)), games[0].codes);
}

// Codes in file order with one code set: the file position of each slot.
std::string codeswith(int position, unsigned char code) {
    std::string codes = gamedata::builtincodes;
    codes[position] = static_cast<char>(code);
    return codes;
}

// The position in the file and the slot are not always the same: position 11 goes to slot 12 and
// position 12 to slot 8.
struct repaircase {
    std::string codes;  // in file order
    int slot;
    unsigned char expected;
};

TEST_F(dbtest, OlderCodesAreRepaired) {
    // Some old codes are mended by adding 33: in slot 14 the code 132 becomes 165, 164 becomes
    // 197, and 33, the exclamation mark, becomes 66, a B. 165 is already outside the range and
    // stays. 101 would give 134, which is still inside it, so the built-in C is taken.
    const repaircase cases[] = {
        {codeswith(4, 'y'), 4, 'v'},  {codeswith(4, 'b'), 4, 'v'},  {codeswith(4, 'l'), 4, 'v'},
        {codeswith(4, '2'), 4, '2'},  {codeswith(7, 't'), 7, 'n'},  {codeswith(7, '4'), 7, 'y'},
        {codeswith(7, 'm'), 7, 'n'},  {codeswith(12, 'z'), 8, 'y'}, {codeswith(11, 'n'), 12, 'A'},
        {codeswith(11, '#'), 12, 'D'}, {codeswith(11, 'l'), 12, 'I'}, {codeswith(11, 'r'), 12, 'E'},
        {codeswith(11, 'L'), 12, 'L'}, {codeswith(14, '!'), 14, 'B'}, {codeswith(14, 132), 14, 165},
        {codeswith(14, 164), 14, 197}, {codeswith(14, 165), 14, 165}, {codeswith(14, 'D'), 14, 'D'},
        // A code that the added 33 leaves in the range of a repair would be
        // repaired again on every load; it takes the slot's built-in value.
        {codeswith(14, 101), 14, 'C'}, {codeswith(14, 131), 14, 'C'}, {codeswith(11, 31), 12, 'A'},
        {codeswith(11, 0), 12, 'A'},   {codeswith(14, 0), 14, 'C'},   {codeswith(11, 32), 12, 'A'},
    };
    // Each code is tried in a game record and again in the default record, with a reset between
    // them so that the second load does not see the first one's result.
    for (const repaircase& c : cases) {
        resetgamedb();
        load(gamedata::inifile({{"game", "Game", "!none", "MAME", "!none", "!none", c.codes}}, rescanon));
        EXPECT_EQ(optionsof(0)[c.slot], c.expected) << "slot " << c.slot;
        // The default record is repaired the same way.
        resetgamedb();
        load(gamedata::defaultrecord(c.codes) + gamedata::settingsrecord(rescanon));
        EXPECT_EQ(gamedb.defaults[c.slot], c.expected) << "default slot " << c.slot;
    }
}

TEST_F(dbtest, ShortOptionLinesAreCompleted) {
    struct shortcase {
        std::string codes;
        std::string expected;  // slots in file order after loading
    };
    // These twelve codes complete thirteen to the full 25. Position 14 becomes A when the line
    // ends before it, although a code of 0 there gives the built-in C in the test above, so a
    // missing code is not the same as a zero.
    const std::string tail = std::string("nAayn") + '\x96' + "nA0yny";  // slots 13 to 24 repaired
    const shortcase cases[] = {
        // 13 codes, an older version: slots 13 to 24 take their repaired values.
        {"y00nn9nnanaAy", "y00nn9nnanaAy" + tail},
        // Nothing at all: slots 0 to 8 take their built-in values, the rest
        // their repairs.
        {"", "y00nn9nn0ynAy" + tail},
        // Five codes.
        {"n11yn", "n11yn9nn0ynAy" + tail},
    };
    for (const shortcase& c : cases) {
        resetgamedb();
        load(gamedata::inifile({{"game", "Game", "!none", "MAME", "!none", "!none", c.codes}}, rescanon));
        EXPECT_EQ(filecodes(optionsof(0)), c.expected) << "codes \"" << c.codes << "\"";
        std::string written = gamedata::inifile({{"game", "Game", "!none", "MAME", "!none", "!none", c.expected}}, rescanon);
        // Saving writes all 25 codes, so the completed line must equal one that had them from the
        // start, and loading it again changes nothing.
        EXPECT_EQ(savedfile(), written) << "codes \"" << c.codes << "\"";
    }
}

TEST_F(dbtest, ShortSettingsLines) {
    struct settingscase {
        std::string codes;
        unsigned char colourscheme, flashing, cheats, logdebug, rescanmode, unsafevidmodes;
    };
    // Codes that are missing become 0 for the numbers, n for the letters, 3 for the rescan mode
    // and 1 for the unsafe video modes. In the last case all six are there, but the colour scheme
    // 7 is not accepted and becomes 0.
    const settingscase cases[] = {
        {"1n1d", 1, 'n', 1, 'd', 3, 1},
        {"", 0, 'n', 0, 'n', 3, 1},
        {"2", 2, 'n', 0, 'n', 3, 1},
        {"7y0n10", 0, 'y', 0, 'n', 1, 0},
    };
    for (const settingscase& c : cases) {
        resetgamedb();
        load(gamedata::settingsrecord(c.codes));
        const feoptions& s = gamedb.feoptions;
        EXPECT_EQ(s.colourscheme, c.colourscheme) << c.codes;
        EXPECT_EQ(s.flashing, c.flashing) << c.codes;
        EXPECT_EQ(s.cheats, c.cheats) << c.codes;
        EXPECT_EQ(s.logdebug, c.logdebug) << c.codes;
        EXPECT_EQ(s.rescanmode, c.rescanmode) << c.codes;
        EXPECT_EQ(s.unsafevidmodes, c.unsafevidmodes) << c.codes;
    }
}

// All games share one name, which is allowed: the reader counts records and does not merge them.
// The two reserved records can be left out to tell the limit on games from the limit on all
// records.
std::string records(int games, bool withdefaults, bool withsettings) {
    std::string file;
    gameentry game{"g", "Game"};
    for (int i = 0; i < games; ++i) file += gamedata::recordbytes(game);
    if (withdefaults) file += gamedata::defaultrecord();
    if (withsettings) file += gamedata::settingsrecord("0y0n11");
    return file;
}

const char* const toomany = "\n\nToo many entries in INI file - see documentation\n";

TEST_F(dbtest, ThreeThousandGamesAndTwoReservedRecordsLoad) {
    load(records(3000, true, true));
    // The two reserved records are read but are not counted as games.
    EXPECT_EQ(gamedb.count, 3000);
    EXPECT_EQ(terminal.printed, "");
}

TEST_F(dbtest, TheMostGamesAndTwoReservedRecordsLoad) {
    load(records(maxgames, true, true));
    EXPECT_EQ(gamedb.count, maxgames);
    EXPECT_STREQ(gamedb.records[maxgames - 1].name, "g");
    // The last game must have its own options entry too, so both tables have to reach the limit.
    EXPECT_EQ(gamedb.records[maxgames - 1].optindex, maxgames - 1);
    EXPECT_EQ(terminal.printed, "");
}

TEST_F(dbtest, MoreRecordsThanTheMostGamesAndTwoAreRefused) {
    EXPECT_EQ(exitstatus([&] { load(records(maxgames + 1, true, true)); }), 2);
    EXPECT_EQ(terminal.printed, toomany);
}

TEST_F(dbtest, MoreThanTheMostGamesAreRefusedToo) {
    // With one reserved record left out, the total is maxgames + 2, the same number that loads in
    // TheMostGamesAndTwoReservedRecordsLoad. The refusal therefore comes from the number of games
    // alone.
    EXPECT_EQ(exitstatus([&] { load(records(maxgames + 1, false, true)); }), 2);
    EXPECT_EQ(terminal.printed, toomany);
}

TEST_F(dbtest, AMissingLineEndsInTheReadErrorPrompt) {
    std::string file = gamedata::inifile(gamedata::generategames(3, 5), rescanon);
    // The first file loses just its last caret line, CR LF included, and goes on after it; the
    // other two stop where the last such line would begin. Both a wrong line and the end of the
    // file must lead to the prompt.
    std::vector<std::string> damaged = {
        file.substr(0, file.rfind('^')) + file.substr(file.find("\r\n", file.rfind('^')) + 2),  // no '^' line
        file.substr(0, file.rfind("xxxxx")),                                                      // no 'x'
        file.substr(0, file.rfind('@')),                                                          // no '@'
    };
    for (const std::string& bytes : damaged) {
        terminal.printed.clear();
        // The keys are queued before the load because the prompt reads them while it runs. The
        // arrow, F1, q and Enter are no answers and must be passed over without printing the
        // prompt again; e then leaves.
        terminal.press(platform::scan::up);
        terminal.press(platform::scan::f1);
        terminal.type("q\r");
        terminal.type("e");
        EXPECT_EQ(exitstatus([&] { load(bytes); }), 2);
        EXPECT_EQ(terminal.printed, std::string(readerrorprompt) + "\n\nOkay, exiting. Please read documentation.\n\n");
        // No keys left over shows that the prompt took the wrong ones one at a time and stopped at
        // the e.
        EXPECT_EQ(terminal.keysleft(), 0u);
    }
}

}  // namespace

/*
 * Checks the exact bytes of a saved database. The tests fill the global gamedb through the dbtest
 * fixture, save it with savedfile() or writeini(), and compare the result with literal text. Games
 * come first in record order, then the !kirdef record with the default options and the !kiropt
 * record with the program's own settings. The last tests cover which file on disk is replaced or
 * refused.
 */
#include <filesystem>
#include <string>
#include <vector>

#include "dbfixture.h"
#include "support/readonlyini.h"

namespace {

namespace fs = std::filesystem;

const std::string reservedrecords =
    "%!kirdef\r\n#Kiralo Default Option Settings\r\n^!none\r\n\x80!none\r\n\x81!none\r\n\x82!none\r\n"
    "@y00nn9nnanaAyyCyyn\x96nA0yny" "xxxxx\r\n\r\n"
    "%!kiropt\r\n#Kiralo Options\r\n^!none\r\n\x80!none\r\n\x81!none\r\n\x82!none\r\n"
    "@0y0n21xxxxx\r\n\r\n";

TEST_F(dbtest, AnEmptyDatabaseWritesTheTwoReservedRecords) {
    EXPECT_EQ(savedfile(), reservedrecords);
}

TEST_F(dbtest, EveryFieldInItsPlace) {
    gamerecord& pacman = gamedb.records[0];
    setfield(pacman.name, "pacman");
    setfield(pacman.title, "Pac-Man");
    setfield(pacman.sample, "!none");
    setfield(pacman.exe, "MAME");
    setfield(pacman.extra, std::string(79, 'e'));
    setfield(pacman.base, "!none");
    // The indexes are crossed, so a writer that used the record's position instead of optindex
    // would fail.
    pacman.optindex = 1;
    gamerecord& clone = gamedb.records[1];
    setfield(clone.name, "mspacman");
    setfield(clone.title, "Ms. Pac-Man");
    setfield(clone.sample, "mspacsmp");
    setfield(clone.exe, "MAME32");
    setfield(clone.extra, "-noartwork");
    setfield(clone.base, "pacman");
    clone.optindex = 0;
    gamedb.count = 2;
    gamedb.options[0] = builtindefaults;
    gamedb.options[1] = builtindefaults;
    // Counting from 0 after the @, element 8 lands at position 12 and elements 9 to 12 move down
    // one, so the 'L' below lands at 11: "...naLny...".
    gamedb.options[1][8] = 'n';  // Mouse travels after Rot/Flip
    gamedb.options[1][12] = 'L';
    feoptions& s = gamedb.feoptions;
    s.colourscheme = 2;
    s.flashing = 'n';
    s.cheats = 1;
    s.logdebug = 'b';
    s.rescanmode = 0;
    s.unsafevidmodes = 1;
    setfield(s.altromdir, "/mnt/roms");

    std::string expected =
        "%pacman\r\n#Pac-Man\r\n^!none\r\n\x80MAME\r\n\x81" + std::string(79, 'e') + "\r\n\x82!none\r\n"
        "@y00nn9nnanaLnyCyyn\x96nA0yny" "xxxxx\r\n\r\n"
        "%mspacman\r\n#Ms. Pac-Man\r\n^mspacsmp\r\n\x80MAME32\r\n\x81-noartwork\r\n\x82pacman\r\n"
        "@y00nn9nnanaAyyCyyn\x96nA0yny" "xxxxx\r\n\r\n"
        "%!kirdef\r\n#Kiralo Default Option Settings\r\n^!none\r\n\x80!none\r\n\x81!none\r\n\x82!none\r\n"
        "@y00nn9nnanaAyyCyyn\x96nA0yny" "xxxxx\r\n\r\n"
        "%!kiropt\r\n#Kiralo Options\r\n^!none\r\n\x80!none\r\n\x81!none\r\n\x82/mnt/roms\r\n"
        "@2n1b01xxxxx\r\n\r\n";
    EXPECT_EQ(savedfile(), expected);
}

TEST_F(dbtest, NoCodeXReachesTheFile) {
    gamedb.defaults[3] = 'x';
    gamedb.feoptions.flashing = 'x';
    std::string file = savedfile();
    // With no games, the first @ belongs to !kirdef. Its x at element 3 is written as n; the five
    // closing x are fixed filler.
    EXPECT_EQ(file.find("@y00nn9nnanaAyyCyyn\x96nA0yny" "xxxxx"), file.find("@"));
    EXPECT_NE(file.find("@0n0n21xxxxx"), std::string::npos);
}

class failedsave : public dbtest, protected readonlyini {
protected:
    void SetUp() override {
        // This override replaces the fixture's SetUp, which runs only because it is called here.
        dbtest::SetUp();
        makereadonlyini();
    }
};

// Also when running as root, who could write the file anyway.
TEST_F(failedsave, AReadOnlyFileIsRefusedAndStaysAsItWas) {
    EXPECT_FALSE(writeini());
    expectuntouched();
}

TEST_F(dbtest, AFileNamedInCapitalsIsTheOneReplaced) {
    writebytes("KIRALO.INI", "old");
    EXPECT_TRUE(writeini());
    EXPECT_EQ(readbytes("KIRALO.INI"), reservedrecords);
    // On a case-sensitive filesystem, a second, lowercase file would show up here.
    EXPECT_FALSE(fs::exists("kiralo.ini"));
}

}  // namespace

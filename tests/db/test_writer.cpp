#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "dbfixture.h"
#include "screen/screen.h"
#include "support/otheruser.h"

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
    EXPECT_EQ(file.find("@y00nn9nnanaAyyCyyn\x96nA0yny" "xxxxx"), file.find("@"));
    EXPECT_NE(file.find("@0n0n21xxxxx"), std::string::npos);
}

class failedsave : public dbtest {
protected:
    void SetUp() override {
        dbtest::SetUp();
        gamedata::fillgamedb(gamedata::generategames(20, 9));
        writebytes("kiralo.ini", old);
        fs::permissions("kiralo.ini", fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
    }
    // Only the old file, unchanged, and nothing else in the folder.
    void expectuntouched() {
        EXPECT_EQ(readbytes("kiralo.ini"), old);
        int entries = 0;
        for (const auto& e : fs::directory_iterator(".")) {
            ++entries;
            EXPECT_EQ(e.path().filename(), "kiralo.ini");
        }
        EXPECT_EQ(entries, 1);
    }
    const std::string old = gamedata::inifile(gamedata::generategames(3, 4));
};

// Also when running as root, who could write the file anyway.
TEST_F(failedsave, AReadOnlyFileIsRefusedAndStaysAsItWas) {
    EXPECT_FALSE(writeini());
    expectuntouched();
}

TEST_F(failedsave, SaveiniShowsTheFailureScreenAndWaitsForAKey) {
    initscreen();
    gamedb.feoptions.colourscheme = 1;
    terminal.type("k");
    EXPECT_FALSE(saveini());
    EXPECT_EQ(terminal.keysleft(), 0u);
    const std::string first = "Failed to write KIRALO.INI file!";
    const std::string second = "Check free disk space and file attributes!";
    std::string row8 = terminal.row(8), row10 = terminal.row(10);
    std::size_t at8 = row8.find(first), at10 = row10.find(second);
    ASSERT_NE(at8, std::string::npos);
    ASSERT_NE(at10, std::string::npos);
    EXPECT_EQ(at8, (80 - first.size()) / 2);
    EXPECT_EQ(at10, (80 - second.size()) / 2);
    EXPECT_EQ(terminal.attr(static_cast<int>(at8), 8), schemeattr(6));
    EXPECT_EQ(terminal.attr(static_cast<int>(at10), 10), schemeattr(6));
    EXPECT_EQ(terminal.attr(0, 0), schemeattr(5));
    EXPECT_EQ(terminal.row(0), std::string(80, ' '));
    closescreen();
    expectuntouched();
}

// What stands in the way of a save, as another user sees it: root's 0644
// file in a folder everybody may write (a rename would get through, but
// the file is not this user's to replace), and a file everybody may write
// in a folder nobody but its owner may. The failure screen tells which,
// and the file stays as it was, root's.
struct obstaclecase {
    const char* label;
    bool rootsfile;       // root's 0644 file, else one everybody may write
    bool writablefolder;  // may everybody write the folder?
    const char* row10;
};

class saveobstacle : public dbtest, public ::testing::WithParamInterface<obstaclecase> {};

TEST_P(saveobstacle, TheFailureScreenSaysWhatStandsInTheWayAndTheFileStays) {
    const obstaclecase& c = GetParam();
    if (c.rootsfile && !otheruser::possible()) GTEST_SKIP() << "needs root, to make a file of another user";
    writebytes("kiralo.ini", "old");
    fs::permissions("kiralo.ini", c.rootsfile ? fs::perms::owner_read | fs::perms::owner_write |
                                                    fs::perms::group_read | fs::perms::others_read
                                              : fs::perms::all);
    otheruser::openfolder(c.writablefolder);
    const std::string second = c.row10;
    int result = otheruser::run([&second] {
        platform::faketerminal screen;
        initscreen();
        screen.type("k");
        bool saved = saveini();
        bool said = screen.row(8).find("Failed to write KIRALO.INI file!") != std::string::npos &&
                    screen.row(10).find(second) == (80 - second.size()) / 2;
        closescreen();
        return saved ? 1 : said ? 0 : 2;
    });
    EXPECT_EQ(result, 0) << "1: saved; 2: another screen";
    EXPECT_EQ(readbytes("kiralo.ini"), "old");
    EXPECT_EQ(fs::status("kiralo.ini").permissions() & fs::perms::all,
              c.rootsfile ? fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read
                          : fs::perms::all);
    struct stat st{};
    ASSERT_EQ(::stat("kiralo.ini", &st), 0);
    EXPECT_EQ(st.st_uid, ::geteuid());
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(".")) names.push_back(e.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"kiralo.ini"});
}

INSTANTIATE_TEST_SUITE_P(
    cases, saveobstacle,
    ::testing::Values(obstaclecase{"rootsfile", true, true, "Check free disk space and file attributes!"},
                      obstaclecase{"lockedfolder", false, false, "The folder of KIRALO.INI may not be written to!"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(dbtest, AFileNamedInCapitalsIsTheOneReplaced) {
    writebytes("KIRALO.INI", "old");
    EXPECT_TRUE(writeini());
    EXPECT_EQ(readbytes("KIRALO.INI"), reservedrecords);
    EXPECT_FALSE(fs::exists("kiralo.ini"));
}

}  // namespace

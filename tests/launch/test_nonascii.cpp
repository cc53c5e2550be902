// A name with a letter outside ASCII is kept in the PC's code page (é is
// byte 0x82) and is the same name on the disk, in UTF-8, wherever it
// becomes a file name or a pattern.
#include "launchfixture.h"
#include "db/inifile.h"
#include "launch/stores.h"

namespace launchtest {
namespace {

class nonascii : public launchtest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        launchtest::SetUp();
        systempath();
        makeemulator();
    }
    std::string ext() const { return GetParam(); }
    static constexpr const char* stored = "p\x82";     // the database's bytes
    static constexpr const char* ondisk = "p\xC3\xA9";  // the system's
};

TEST_P(nonascii, TheRomArchiveIsFoundAndTheStoredScoreReachesTheEmulator) {
    int game = putgame(stored, ext() == ".zip" ? 'y' : 'a');
    makearchive("roms/" + std::string(ondisk) + ext(), {{"game.rom", "rom"}});
    makearchive("hi/hi" + ext(), {{std::string(ondisk) + ".hi", "old scores"}, {"galaga.hi", "galaga"}});
    optionsof(game)[availslot] = 'n';
    gamedb.feoptions.rescanmode = 1;
    checkgame(game);
    EXPECT_EQ(optionsof(game)[availslot], 'y');
    optionsof(game)[availslot] = 'y';
    rungame(game);
    EXPECT_TRUE(has(lines("emu.tree"), "./" + std::string(ondisk) + "/game.rom"));
    EXPECT_EQ(readbytes("emu.oldhi"), "old scores");
    EXPECT_EQ(members("hi/hi" + ext()),
              (std::map<std::string, std::string>{{std::string(ondisk) + ".hi", "scores of " + std::string(ondisk) + "\n"},
                                                  {"galaga.hi", "galaga"}}));
}

TEST_P(nonascii, ClearingRemovesTheStoredEntry) {
    int game = putgame(stored, 'y');
    makearchive("hi/hi" + ext(), {{std::string(ondisk) + ".hi", "a"}, {"galaga.hi", "b"}});
    put("cfg/" + std::string(ondisk) + ".cfg", "plain config");
    screen.type("yy");
    clearsettings(game);
    EXPECT_EQ(members("hi/hi" + ext()), (std::map<std::string, std::string>{{"galaga.hi", "b"}}));
    EXPECT_FALSE(fs::exists("cfg/" + std::string(ondisk) + ".cfg"));
}

// A rename onto the name carries the plain files, the ROM archive and the
// store entry to the system's spelling of it.
TEST_P(nonascii, RenamingCarriesTheFilesAndTheStoredEntry) {
    int game = putgame(stored, ext() == ".zip" ? 'y' : 'a');
    makearchive("hi/hi" + ext(), {{"pacman.hi", "scores"}, {"galaga.hi", "b"}});
    put("cfg/pacman.cfg", "config");
    put("roms/pacman" + ext(), "roms");
    EXPECT_TRUE(unpacksettings("hi", "pacman"));
    EXPECT_TRUE(renamesettings("pacman", stored, game));
    repacksettings("hi", "pacman", stored);
    EXPECT_EQ(members("hi/hi" + ext()),
              (std::map<std::string, std::string>{{std::string(ondisk) + ".hi", "scores"}, {"galaga.hi", "b"}}));
    EXPECT_EQ(readbytes("cfg/" + std::string(ondisk) + ".cfg"), "config");
    EXPECT_EQ(readbytes("roms/" + std::string(ondisk) + ext()), "roms");
    EXPECT_EQ(tree("hi"), (std::vector<std::string>{"hi" + ext()}));
}

INSTANTIATE_TEST_SUITE_P(kinds, nonascii, ::testing::Values(".zip", ".arj"),
                         [](const auto& info) { return std::string(info.param + 1); });

}  // namespace
}  // namespace launchtest

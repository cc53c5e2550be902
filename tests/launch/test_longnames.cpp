// A set name of the emulator's own 16 characters through every place that
// uses a name: the working folder, the ROM archives, the stores, the
// emulator's argument, the rename and the clearing.
#include "launchfixture.h"

namespace launchtest {
namespace {

const char* const longname = "buggyboyjr_sound";  // 16 characters
const char* const longbase = "snk_bbusters_spr";
const char* const renamed = "xavix_madfb_ball";

class longnametest : public launchtest {
protected:
    void SetUp() override {
        launchtest::SetUp();
        systempath();
        makeemulator();
    }
};

TEST_F(longnametest, ASixteenCharacterCloneRunsFromItsArchivesWithItsStores) {
    std::string name = longname, base = longbase;
    int game = putgame(longname, 'y', longbase);
    makearchive("roms/" + name + ".zip", {{"clone.rom", "clone"}});
    makearchive("roms/" + base + ".zip", {{"base.rom", "base"}});
    makearchive("hi/hi.zip", {{name + ".hi", "old scores"}, {"galaga.hi", "galaga"}});
    makearchive("cfg/cfg.zip", {{name + ".cfg", "old config"}});
    rungame(game);
    std::vector<std::string> seen = lines("emu.tree");
    EXPECT_TRUE(has(seen, "./" + base + "/clone.rom"));
    EXPECT_TRUE(has(seen, "./" + base + "/base.rom"));
    EXPECT_TRUE(has(seen, "./cfg/" + name + ".cfg"));
    EXPECT_EQ(lines("emu.args")[0], name);
    EXPECT_EQ(readbytes("emu.oldhi"), "old scores");
    EXPECT_EQ(members("hi/hi.zip"),
              (std::map<std::string, std::string>{{name + ".hi", "scores of " + name + "\n"}, {"galaga.hi", "galaga"}}));
    EXPECT_EQ(members("cfg/cfg.zip"), (std::map<std::string, std::string>{{name + ".cfg", "config of " + name + "\n"}}));
    EXPECT_FALSE(fs::exists(base));
    EXPECT_FALSE(fs::exists("hi/" + name + ".hi"));
}

TEST_F(longnametest, ASixteenCharacterGameOfItsOwnGetsAFolderOfItsName) {
    std::string name = longname;
    int game = putgame(longname, 'y');
    makearchive("roms/" + name + ".zip", {{"own.rom", "own"}});
    rungame(game);
    EXPECT_TRUE(has(lines("emu.tree"), "./" + name + "/own.rom"));
    EXPECT_FALSE(fs::exists(name));
}

TEST_F(longnametest, ASixteenCharacterNameIsRenamedWithItsStoredFiles) {
    std::string from = longname, to = renamed;
    put("settings/" + from + ".dsw", "dsw");
    put("hi/" + from + ".hi", "hi");
    put("cfg/" + from + ".cfg", "cfg");
    put("roms/" + from + ".zip", "zip");
    makearchive("hi/hi.zip", {{from + ".hi", "stored"}, {"galaga.hi", "b"}});
    fs::remove("hi/" + from + ".hi");
    int game = putgame(renamed, 'y');
    unpacksettings("hi", longname);
    EXPECT_TRUE(renamesettings(longname, renamed, game));
    repacksettings("hi", longname, renamed);
    for (const std::string& f : {"settings/" + to + ".dsw", "cfg/" + to + ".cfg", "roms/" + to + ".zip"})
        EXPECT_TRUE(fs::exists(f)) << f;
    for (const std::string& f : {"settings/" + from + ".dsw", "cfg/" + from + ".cfg", "roms/" + from + ".zip"})
        EXPECT_FALSE(fs::exists(f)) << f;
    EXPECT_EQ(members("hi/hi.zip"), (std::map<std::string, std::string>{{"galaga.hi", "b"}, {to + ".hi", "stored"}}));
}

TEST_F(longnametest, ASixteenCharacterNamesStoredFilesAreCleared) {
    std::string name = longname;
    int game = putgame(longname, 'y');
    makearchive("hi/hi.zip", {{name + ".hi", "a"}, {"galaga.hi", "b"}});
    makearchive("cfg/cfg.zip", {{name + ".cfg", "c"}, {"galaga.cfg", "e"}});
    screen.type("yy");
    clearsettings(game);
    EXPECT_EQ(members("hi/hi.zip"), (std::map<std::string, std::string>{{"galaga.hi", "b"}}));
    EXPECT_EQ(members("cfg/cfg.zip"), (std::map<std::string, std::string>{{"galaga.cfg", "e"}}));
}

TEST_F(longnametest, TheCommandLineCarriesTheWholeNameAndProgramPath) {
    std::string exe = fs::absolute("emulators/" + std::string(40, 'm')).string();
    makeemulator(exe);
    int game = putgame(longname, 'n', "!none", "!none", exe.c_str());
    ASSERT_LE(exe.size(), 79u);
    std::string program;
    buildcmdline(program, game);
    EXPECT_EQ(cmdargs.args.at(1), longname);
    EXPECT_EQ(program, exe);
}

}  // namespace
}  // namespace launchtest

// A set name of the emulator's own 16 characters through every place that
// uses a name: the working folder, the ROM archives, the stores, the
// emulator's argument, the rename and the clearing; a program named by its
// path; a whole title in the clearing box and the messages of a run.
#include "launch/stores.h"
#include "launchfixture.h"

namespace launchtest {
namespace {

// The names here are all exactly 16 characters, so a buffer or a padded column one short anywhere
// on the way cuts a letter and the exact comparisons below fail.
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

// The clone's and the base set's archives unpack into one working folder, which is named after the
// base set, while the emulator's argument and the entries in the stores go by the clone's own
// name.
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
    // The score was only in hi.zip, so seeing it here proves that the entry was taken out under
    // its full name before the emulator started.
    EXPECT_EQ(readbytes("emu.oldhi"), "old scores");
    // The whole archive is compared, not just one entry: a cut name would leave the old entry
    // beside a new one, and galaga's has to survive the repacking.
    EXPECT_EQ(members("hi/hi.zip"),
              (std::map<std::string, std::string>{{name + ".hi", "scores of " + name + "\n"}, {"galaga.hi", "galaga"}}));
    EXPECT_EQ(members("cfg/cfg.zip"), (std::map<std::string, std::string>{{name + ".cfg", "config of " + name + "\n"}}));
    EXPECT_FALSE(fs::exists(base));
    EXPECT_FALSE(fs::exists("hi/" + name + ".hi"));
}

// Without a base set the working folder takes the game's own name, and it is gone again after the
// run.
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
    // With the loose score gone, the text "stored" expected at the end can only have come from the
    // entry in hi.zip.
    fs::remove("hi/" + from + ".hi");
    int game = putgame(renamed, 'y');
    // The order matters: the entry comes out of the store under the old name, is renamed along
    // with the plain files, and is packed again under the new one.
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
    // Both answers are queued before the call, because clearsettings takes its keys from the
    // screen while it runs.
    screen.type("yy");
    clearsettings(game);
    EXPECT_EQ(members("hi/hi.zip"), (std::map<std::string, std::string>{{"galaga.hi", "b"}}));
    EXPECT_EQ(members("cfg/cfg.zip"), (std::map<std::string, std::string>{{"galaga.cfg", "e"}}));
}

TEST_F(longnametest, TheCommandLineCarriesTheWholeNameAndProgramPath) {
    std::string exe = fs::absolute("emulators/" + std::string(40, 'm')).string();
    makeemulator(exe);
    int game = putgame(longname, 'n', "!none", "!none", exe.c_str());
    // The absolute path depends on where the tests run; in too deep a folder the test stops here
    // instead of failing on a cut path further down.
    ASSERT_LE(exe.size(), 79u);
    emulatorwords words = buildcmdline(game);
    ASSERT_GE(words.size(), 2u);
    EXPECT_EQ(words[1], longname);
    EXPECT_EQ(words[0], exe);
}

// A program named by its path, from the root or from the main folder, is
// run as named; one that cannot be run is named in the message, by its end
// when the path is long.
struct pathcase {
    std::string exe;
    std::string made;  // the emulator made there, or empty
    // The text expected on row 10 of the message; empty means that the program has to run, and
    // this picks the branch in the loop below.
    std::string row10;
};

TEST_F(longnametest, AProgramNamedByItsPathRuns) {
    // This path has 65 characters, and its message shows only the last 32: "/mame" and 27 of the
    // d's before it. With the 12 characters in front and the 36 behind, the row is exactly 80
    // wide.
    std::string deep = "emulators/" + std::string(50, 'd') + "/mame";
    const pathcase cases[] = {
        {fs::absolute("emulators/" + std::string(40, 'm')).string(), "emulators/" + std::string(40, 'm'), ""},
        {"emulators/mame0251", "emulators/mame0251", ""},
        {"./emulators/../emulators/mame0251", "emulators/mame0251", ""},
        {"emulators/missing", "", "Program 'emulators/missing' was not found or cannot be run...."},
        {deep, "", "Program '..." + deep.substr(deep.size() - 32) + "' was not found or cannot be run...."},
    };
    for (const pathcase& c : cases) {
        SCOPED_TRACE(c.exe);
        ASSERT_LE(c.exe.size(), 79u);
        if (!c.made.empty()) makeemulator(c.made);
        // The cases share one folder, one list of waits and one database, so each starts by
        // clearing them; an emu.args left by the case before would pass for a run of this one.
        fs::remove("emu.args");
        waits.clear();
        answerwaits();
        resetgamedb();
        int game = putgame(longname, 'n', "!none", "!none", c.exe.c_str());
        rungame(game);
        if (c.row10.empty()) {
            ASSERT_TRUE(fs::exists("emu.args"));
            EXPECT_EQ(lines("emu.args")[0], longname);
            EXPECT_TRUE(waits.empty());
        } else {
            EXPECT_FALSE(fs::exists("emu.args"));
            ASSERT_EQ(waits.size(), 1u);
            EXPECT_EQ(waitrow(0, 8), "Failed to start the emulator!");
            EXPECT_EQ(waitrow(0, 10), c.row10);
            EXPECT_LE(waitrow(0, 10).size(), 80u);
        }
    }
}

// At 101 characters the title is wider than a whole 80-column row, so each place that shows it has
// to cut it.
const std::string longtitle =
    "Knights of Valour 2 Plus - Nine Dragons / Sanguo Zhan Ji 2 Qunxiong Zhengba (ver. M205XX, 200, 100CN)";

TEST_F(longnametest, ALongTitleStaysInsideTheClearingBox) {
    int game = putgame(longname, 'n', "!none", "!none", "MAME", longtitle.c_str());
    answerwaits("nn");
    clearsettings(game);
    ASSERT_FALSE(waits.empty());
    // Between the two borders are 54 columns: 50 of the title and the four of "...?". The blank
    // row below, just as wide, shows that nothing ran over onto it.
    EXPECT_EQ(waitrow(0, 11), "\xB3" + longtitle.substr(0, 50) + "...?\xB3");
    EXPECT_EQ(waitrow(0, 12), "\xB3" + std::string(54, ' ') + "\xB3");
}

// The star in the program's name is what gets the run refused. Unlike the long path of a missing
// program, this name keeps its beginning when cut.
TEST_F(longnametest, ALongTitleAndProgramStayOnTheirRowsWhenARunIsRefused) {
    std::string exe = "m*me" + std::string(60, 'e');
    int game = putgame(longname, 'n', "!none", "!none", exe.c_str(), longtitle.c_str());
    answerwaits();
    rungame(game);
    ASSERT_EQ(waits.size(), 1u);
    // 6 characters in front, 55 of the title and 19 behind fill the 80 columns exactly; the empty
    // rows 9 and 11 show that neither long text wrapped.
    EXPECT_EQ(waitrow(0, 8), "Game '" + longtitle.substr(0, 55) + "...' cannot be run!");
    EXPECT_EQ(waitrow(0, 9), "");
    EXPECT_EQ(waitrow(0, 10), "Its EXE name '" + exe.substr(0, 30) + "...' is not a plain file name....");
    EXPECT_EQ(waitrow(0, 11), "");
}

}  // namespace
}  // namespace launchtest

// Auto-add (F2) on a real terminal from Debian's own emulator
// (/usr/games/mame 0.251) and its whole list: sets with names of 9 to 16
// letters are added like any other, clones with their base games, each
// with its whole description; a longer name is never a set. HOME is a
// folder of the test's, so nothing is written under the user's own.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/gamedata.h"
#include "support/tempfolder.h"
#include "support/tmuxsession.h"

namespace {

namespace fs = std::filesystem;
using gamedata::gameentry;

constexpr const char* realemulator = "/usr/games/mame";
// Rescanning on: a game is available when its set is in roms/.
constexpr const char* settings = "0y0n11";

gameentry added(const char* name, const char* title, const char* base = "!none") {
    gameentry game{name, title};
    game.base = base;
    return game;
}

// Sets of the emulator's list, in title order as the database holds them.
std::vector<gameentry> longnamedsets() {
    return {
        added("bgbasketb", "Basketball (Benchmark Games, set 1)"),
        added("bgbasketbb", "Basketball (Benchmark Games, set 2)", "bgbasketb"),
        added("kov2p",
              "Knights of Valour 2 Plus - Nine Dragons / Sanguo Zhan Ji 2 Qunxiong Zhengba / Sanguo Zhan Ji 2 "
              "Feilong Zai Tian / Sangoku Senki Busyou Souha (ver. M205XX, 200, 100CN)"),
        added("outrundx", "Out Run (deluxe sitdown)", "outrun"),
        added("outrun", "Out Run (sitdown/upright, Rev B)"),
        added("fccpu30senr501", "SYS68K/CPU-30SEN-R-501"),
        added("simpsons2p", "The Simpsons (2 Players World, set 1)", "simpsons"),
        added("simpsons", "The Simpsons (4 Players World, set 1)"),
        added("nvs_machrider", "Vs. Mach Rider (Endurance Course Version)"),
        added("nvs_machridera", "Vs. Mach Rider (Fighting Course Version, set MR4-1 A)", "nvs_machrider"),
    };
}

TEST(realautoadd, LongNamedSetsFromTheWholeListAreAdded) {
    ASSERT_TRUE(fs::exists(realemulator)) << "this test needs Debian's mame package";
    tmuxsession s;
    fs::path home = s.folder().parent_path() / (s.folder().filename().string() + "-home");
    fs::create_directories(home);
    struct removed {
        fs::path folder;
        ~removed() { fs::remove_all(folder); }
    } homegoes{home};
    fs::path ini = s.folder() / "kiralo.ini";
    writebytes(ini, gamedata::inifile({}, settings));
    std::vector<gameentry> sets = longnamedsets();
    gamedata::makeromfolder(s.folder() / "roms", sets);
    // A device whose name is longer than a set's: it is never added.
    writebytes(s.folder() / "roms" / "istrebiteli_sound.zip", "");

    s.start(KIRALO_BINARY, {}, {"HOME=" + home.string(), "PATH=/usr/bin:/bin", "TMPDIR=" + home.string()});
    ASSERT_TRUE(s.waitfor("0000/0000")) << s.screentext();
    s.press("F2");
    ASSERT_TRUE(s.waitfor("PRESS ESCAPE TO CONTINUE")) << s.screentext();
    s.press("Escape");
    ASSERT_TRUE(s.waitfor("Sure you want to do it?")) << s.screentext();
    s.type("y");

    // The emulator's list says the two Basketball sets are mechanical:
    // by default they are left out.
    std::vector<gameentry> games(sets.begin() + 2, sets.end());
    std::string expected = gamedata::inifile(games, settings);
    EXPECT_EQ(waitforbytes(ini, expected, 60000), expected) << s.screentext();
    // Saved before the box that tells what was added; a key closes it.
    ASSERT_TRUE(s.waitfor("PRESS ANY KEY TO CONTINUE")) << s.screentext();
    EXPECT_TRUE(s.waitfor("Games added                     :       8")) << s.screentext();
    EXPECT_TRUE(s.waitfor("mechanical sets")) << s.screentext();
    s.press("Space");
    ASSERT_TRUE(s.waitfor("0001/0008")) << s.screentext();
    EXPECT_TRUE(s.waitfor("Knights of Valour 2 Plus")) << s.screentext();
    EXPECT_TRUE(s.waitfor("Vs. Mach Rider (Fighting Course Versio")) << s.screentext();
    // What each set is was kept beside the database.
    EXPECT_TRUE(fs::exists(s.folder() / "kiralo.sets"));
    // The scratch files of the lists are gone.
    for (const auto& entry : fs::directory_iterator(s.folder()))
        EXPECT_NE(entry.path().extension(), ".kir") << entry.path();

    s.press("Escape");
    EXPECT_EQ(s.waitforexit(), 0);
}

}  // namespace

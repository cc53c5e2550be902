// Games run through KIRALO on a real terminal with Debian's own emulator
// (/usr/games/mame): games that need no ROM files (pong, breakout) under a
// private X display, a table of option settings each ending well with
// exactly the switches expected, a fake ROM archive found both ways, the
// configuration reaching its store, high scores going round through the
// stores, and auto-add from the emulator's own lists. HOME is a folder of
// the test's, so nothing is written under the user's own.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "support/gamedata.h"
#include "support/tempfolder.h"
#include "support/tmuxsession.h"
#include "support/waituntil.h"
#include "support/xserver.h"

namespace {

namespace fs = std::filesystem;
using gamedata::gameentry;

constexpr const char* realemulator = "/usr/games/mame";
// Quick runs: no window, no sound, two emulated seconds as fast as it goes.
constexpr const char* quickrun = "-video none -sound none -nothrottle -seconds_to_run 2";

// The option line holds slot 8 (Mouse) after slots 9 to 12.
int positionofslot(int slot) {
    if (slot == 8) return 12;
    if (slot >= 9 && slot <= 12) return slot - 1;
    return slot;
}

using slotcodes = std::map<int, unsigned char>;

gameentry game(const std::string& name, const std::string& title, const slotcodes& codes = {},
               unsigned char compress = 'n') {
    gameentry g{name, title};
    g.extra = quickrun;
    std::string line = gamedata::builtincodes;
    line[positionofslot(19)] = 'y';   // Extra Opt
    line[positionofslot(3)] = compress;
    for (const auto& [slot, code] : codes) line[positionofslot(slot)] = static_cast<char>(code);
    g.codes = line;
    return g;
}

void shell(const std::string& command) { ASSERT_EQ(std::system(command.c_str()), 0) << command; }

class realrun : public ::testing::Test {
protected:
    tmuxsession s;
    std::unique_ptr<xserver> x;
    fs::path home() const { return s.folder().parent_path() / (s.folder().filename().string() + "-home"); }

    void SetUp() override {
        ASSERT_TRUE(fs::exists(realemulator)) << "these tests need Debian's mame package";
        x = std::make_unique<xserver>();
        ASSERT_TRUE(x->running()) << "these tests need Xvfb";
        fs::create_directories(home());
    }
    void TearDown() override { fs::remove_all(home()); }

    // Rescanning off: every game is available without its ROMs. Settings
    // codes: scheme, flashing, cheats, logging, rescan, unsafe modes.
    void writegames(const std::vector<gameentry>& games, const char* settings = "0y0n01") {
        writebytes(s.folder() / "kiralo.ini", gamedata::inifile(games, settings));
    }

    // The emulator, found as a user's is: not in the main folder, on a
    // PATH without /usr/games.
    void start() {
        s.start(KIRALO_BINARY, {},
                {"HOME=" + home().string(), "DISPLAY=" + x->display(), "PATH=/usr/bin:/bin", "TMPDIR=" + home().string()});
    }

    // A stand-in in the main folder that runs the real emulator and keeps,
    // per first argument, its arguments, its messages and its exit status.
    void recordingemulator() {
        std::string log = "'" + (s.folder() / "emu").string() + "'";
        fs::path file = s.folder() / "mame";
        writebytes(file, "#!/bin/sh\n"
                         "log=" + log + ".\"$1\"\n" +
                         realemulator + " \"$@\" > \"$log.out\" 2>&1\n"
                         "status=$?\n"
                         "echo \"$*\" > \"$log.args\"\n"
                         "cat \"$log.out\"\n"
                         "echo \"$1 $status\" >> " + log + ".status\n"
                         "exit $status\n");
        ::chmod(file.c_str(), 0755);
    }
    std::string argumentsof(const std::string& first) {
        fs::path path = s.folder() / ("emu." + first + ".args");
        return fs::exists(path) ? readbytes(path) : "";
    }
    std::string statusof(const std::string& first) {
        std::string path = (s.folder() / "emu.status").string();
        std::string all = fs::exists(path) ? readbytes(path) : "";
        std::size_t at = all.find(first + " ");
        if (at == std::string::npos) return "";
        return all.substr(at + first.size() + 1, all.find('\n', at) - at - first.size() - 1);
    }
    std::string outputof(const std::string& first) {
        fs::path path = s.folder() / ("emu." + first + ".out");
        return fs::exists(path) ? readbytes(path) : "";
    }
    // Return on the first game; waits for its run to be recorded.
    std::string runfirst(const std::string& name) {
        s.press("Enter");
        EXPECT_TRUE(waituntil([&] { return !statusof(name).empty(); })) << s.screentext();
        return statusof(name);
    }
};

// Each case: the option codes, the front-end's settings codes, and the
// switches the options give today's emulator, exactly, before its folders.
struct settingcase {
    const char* what;
    slotcodes codes;
    const char* settings;
    const char* switches;
};
void PrintTo(const settingcase& c, std::ostream* os) { *os << c.what; }

const char* const plain = "0y0n01";

const settingcase settingcases[] = {
    {"defaults", {}, plain, "-effect scanlines -frameskip 0 -sound none -nowaitvsync -nojoystick -mouse"},
    {"Vesa 1280x1024, Stretch NO", {{4, 'v'}, {9, '6'}, {11, 'n'}}, plain,
     "-resolution 1280x1024 -nounevenstretch -effect scanlines -frameskip 0 -sound none -nowaitvsync -nojoystick -mouse"},
    {"VGA 224x288", {{4, '2'}}, plain,
     "-resolution 224x288 -effect scanlines -frameskip 0 -sound none -nowaitvsync -nojoystick -mouse"},
    {"Vesa automatic, Stretch YES", {{4, 'v'}, {11, 'y'}}, plain,
     "-unevenstretch -effect scanlines -frameskip 0 -sound none -nowaitvsync -nojoystick -mouse"},
    {"Scanlines NO, Frameskip AUTO", {{0, 'n'}, {1, 'z'}}, plain,
     "-effect none -autoframeskip -sound none -nowaitvsync -nojoystick -mouse"},
    {"Frameskip b", {{1, 'b'}}, plain, "-effect scanlines -frameskip 10 -sound none -nowaitvsync -nojoystick -mouse"},
    {"Frameskip 9", {{1, '9'}}, plain, "-effect scanlines -frameskip 9 -sound none -nowaitvsync -nojoystick -mouse"},
    {"a sound card, 16-bit 44100, Stereo NO", {{2, '1'}, {14, 165}, {22, 'n'}}, plain,
     "-effect scanlines -frameskip 0 -sound auto -samplerate 44100 -nowaitvsync -nojoystick -mouse"},
    {"Vsync YES, a joystick, Mouse NO", {{6, 'y'}, {7, 'y'}, {8, 'n'}}, plain,
     "-effect scanlines -frameskip 0 -sound none -waitvsync -joystick -nomouse"},
    {"Hotrod", {{7, '1'}}, plain,
     "-effect scanlines -frameskip 0 -sound none -nowaitvsync -nojoystick -ctrlr hotrod -mouse"},
    {"No Rotate, flips and a rotation", {{17, 'y'}, {12, 'A' + 1 + 2 + 8}}, plain,
     "-norotate -flipy -flipx -rol -effect scanlines -frameskip 0 -sound none -nowaitvsync -nojoystick -mouse"},
    {"rotate right", {{12, 'A' + 4}}, plain,
     "-ror -effect scanlines -frameskip 0 -sound none -nowaitvsync -nojoystick -mouse"},
    {"Flicker 50%, Beam 2.5", {{18, 200}, {20, 'B'}, {21, '5'}}, plain,
     "-effect scanlines -frameskip 0 -sound none -nowaitvsync -nojoystick -mouse -flicker 50 "
     "-beam_width_min 2.5 -beam_width_max 2.5"},
    // AntiAlias, Translucency, VgaFreq, Triplebuf (not on this system),
    // the OPL chip and the colour depth have no switch today.
    {"every other option on", {{13, 'n'}, {24, 'n'}, {5, '2'}, {23, 'y'}, {10, 'y'}, {15, 'n'}}, plain,
     "-effect scanlines -frameskip 0 -sound none -nowaitvsync -nojoystick -mouse"},
    {"cheats and logging", {}, "0y1y01",
     "-effect scanlines -frameskip 0 -sound none -nowaitvsync -nojoystick -mouse -cheat -log"},
};

class optionsettings : public realrun, public ::testing::WithParamInterface<settingcase> {};

TEST_P(optionsettings, EveryRunEndsWellWithNoUnknownOption) {
    recordingemulator();
    writegames({game("pong", "Pong (Rev E) [TTL]", GetParam().codes)}, GetParam().settings);
    start();
    ASSERT_TRUE(s.waitfor("Pong (Rev E)")) << s.screentext();
    EXPECT_EQ(runfirst("pong"), "0") << outputof("pong");
    EXPECT_EQ(outputof("pong").find("nknown option"), std::string::npos) << outputof("pong");
    EXPECT_EQ(outputof("pong").find("Error"), std::string::npos) << outputof("pong");
    std::string arguments = argumentsof("pong");
    EXPECT_EQ(arguments.substr(0, arguments.find(" -rompath ")), std::string("pong ") + GetParam().switches);
    ASSERT_TRUE(s.waitfor("Pong (Rev E)")) << s.screentext();
    s.press("Escape");
    EXPECT_EQ(s.waitforexit(), 0);
}

INSTANTIATE_TEST_SUITE_P(table, optionsettings, ::testing::ValuesIn(settingcases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

// The emulator a user has: found in /usr/games, its snapshot and its
// configuration in the main folder's folders, back at the list afterwards.
TEST_F(realrun, BreakoutRunsWithTheEmulatorInTheGamesFolder) {
    writegames({game("breakout", "Breakout [TTL]")});
    start();
    ASSERT_TRUE(s.waitfor("Breakout [TTL]")) << s.screentext();
    s.press("Enter");
    EXPECT_TRUE(waituntil([&] { return fs::exists(s.folder() / "cfg" / "breakout.cfg"); })) << s.screentext();
    EXPECT_TRUE(waituntil([&] { return fs::exists(s.folder() / "snap" / "breakout"); })) << s.screentext();
    ASSERT_TRUE(s.waitfor("Breakout [TTL]")) << s.screentext();
    EXPECT_EQ(s.screentext().find("Press a key to return"), std::string::npos);
    EXPECT_FALSE(fs::exists(home() / ".mame" / "cfg" / "breakout.cfg"));
    s.press("Escape");
    EXPECT_EQ(s.waitforexit(), 0);
}

// Return runs the game the find line's narrowing shows, not the one at the
// same place in the whole list; the narrowing stays after the run.
TEST_F(realrun, ARunFromANarrowedListRunsTheGameShown) {
    recordingemulator();
    writegames({game("breakout", "Breakout [TTL]"), game("pong", "Pong (Rev E) [TTL]")});
    start();
    ASSERT_TRUE(s.waitfor("Pong (Rev E) [TTL]")) << s.screentext();
    s.type("/pong");
    s.press("Enter");
    ASSERT_TRUE(s.waitfor("0001/0001 of 2")) << s.screentext();
    EXPECT_EQ(runfirst("pong"), "0") << outputof("pong");
    EXPECT_EQ(statusof("breakout"), "");
    ASSERT_TRUE(s.waitfor("0001/0001 of 2")) << s.screentext();
    s.press("Escape");
    EXPECT_EQ(s.waitforexit(), 0);
}

TEST_F(realrun, TheConfigurationOfARunReachesItsStore) {
    fs::create_directories(s.folder() / "cfg");
    shell("cd '" + (s.folder() / "cfg").string() + "' && echo other > other.cfg && zip -q -m cfg.zip other.cfg");
    writegames({game("pong", "Pong (Rev E) [TTL]")});
    start();
    ASSERT_TRUE(s.waitfor("Pong (Rev E)")) << s.screentext();
    s.press("Enter");
    fs::path listing = s.folder().parent_path() / (s.folder().filename().string() + "-list");
    auto stored = [&] {
        std::system(("unzip -Z1 '" + (s.folder() / "cfg" / "cfg.zip").string() + "' > '" + listing.string() +
                     "' 2>/dev/null").c_str());
        return readbytes(listing).find("pong.cfg") != std::string::npos;
    };
    EXPECT_TRUE(waituntil(stored)) << s.screentext();
    fs::remove(listing);
    ASSERT_TRUE(s.waitfor("Pong (Rev E)")) << s.screentext();
    EXPECT_FALSE(fs::exists(s.folder() / "cfg" / "pong.cfg"));
    s.press("Escape");
    EXPECT_EQ(s.waitforexit(), 0);
}

// A refused switch ends the emulator at once with a short message: each
// run starts on a cleared terminal, so the second run's screen shows only
// its own message, and the line that a key returns to the list.
TEST_F(realrun, EachRunShowsOnlyItsOwnMessages) {
    gameentry pong = game("pong", "Pong (Rev E) [TTL]");
    pong.extra = "-nosuchswitch";
    writegames({pong});
    start();
    auto count = [&](const std::string& text) {
        std::string screen = s.screentext();
        int found = 0;
        for (std::size_t at = screen.find(text); at != std::string::npos; at = screen.find(text, at + 1)) ++found;
        return found;
    };
    for (int run = 0; run < 2; ++run) {
        ASSERT_TRUE(s.waitfor("Pong (Rev E)")) << s.screentext();
        s.press("Enter");
        ASSERT_TRUE(s.waitfor("Press a key to return to the list of games.")) << s.screentext();
        EXPECT_EQ(count("unknown option: -nosuchswitch"), 1) << s.screentext();
        EXPECT_EQ(count("Press a key to return"), 1) << s.screentext();
        s.type(" ");
    }
    ASSERT_TRUE(s.waitfor("Pong (Rev E)")) << s.screentext();
    s.press("Escape");
    EXPECT_EQ(s.waitforexit(), 0);
}

// No game without ROM files is in the high-score plugin's list: a plugin
// of the same name in a plugins folder of the test's stands in for it. It
// reads the score file where the real one does, at the start, and writes
// one more than it found there at the end.
const char* const testplugin =
    "local exports = { name = 'hiscore', version = '1', description = 'Test scores', license = 'none',\n"
    "                  author = { name = 'test' } }\n"
    "function exports.startplugin()\n"
    "    local count = 0\n"
    "    local function file()\n"
    "        local home = manager.machine.options.entries.homepath:value():match('([^;]+)')\n"
    "        return home .. '/hiscore/' .. emu.romname() .. '.hi'\n"
    "    end\n"
    "    emu.register_start(function()\n"
    "        local old = io.open(file(), 'rb')\n"
    "        if old then count = tonumber(old:read('a')) or 0; old:close() end\n"
    "    end)\n"
    "    emu.register_stop(function()\n"
    "        local new = io.open(file(), 'wb')\n"
    "        new:write(tostring(count + 1))\n"
    "        new:close()\n"
    "    end)\n"
    "end\n"
    "return exports\n";

const char* const testpluginjson =
    "{ \"plugin\": { \"name\": \"hiscore\", \"description\": \"Test scores\", \"version\": \"1\",\n"
    "  \"author\": \"test\", \"type\": \"plugin\", \"start\": \"false\" } }\n";

TEST_F(realrun, HighScoresGoRoundThroughTheStoreFromRunToRun) {
    // In the main folder, where the emulator runs; the emulator starts its
    // plugins with the boot script of its plugins folder.
    fs::path plugins = s.folder() / "p";
    fs::create_directories(plugins / "hiscore");
    fs::copy_file("/usr/share/games/mame/plugins/boot.lua", plugins / "boot.lua");
    writebytes(plugins / "hiscore" / "init.lua", testplugin);
    writebytes(plugins / "hiscore" / "plugin.json", testpluginjson);
    fs::create_directories(s.folder() / "hi");
    shell("cd '" + (s.folder() / "hi").string() + "' && printf 41 > pong.hi && zip -q -m hi.zip pong.hi");
    gameentry pong = game("pong", "Pong (Rev E) [TTL]");
    pong.extra = std::string(quickrun) + " -pluginspath p";
    writegames({pong});
    recordingemulator();
    start();
    ASSERT_TRUE(s.waitfor("Pong (Rev E)")) << s.screentext();
    fs::path member = s.folder().parent_path() / (s.folder().filename().string() + "-member");
    auto stored = [&](const std::string& wanted) {
        return waituntil([&] {
            std::system(("unzip -p '" + (s.folder() / "hi" / "hi.zip").string() + "' pong.hi > '" + member.string() +
                         "' 2>/dev/null").c_str());
            return readbytes(member) == wanted;
        });
    };
    EXPECT_EQ(runfirst("pong"), "0") << outputof("pong");
    EXPECT_TRUE(stored("42")) << readbytes(member);
    ASSERT_TRUE(s.waitfor("Pong (Rev E)")) << s.screentext();
    fs::remove(s.folder() / "emu.status");
    EXPECT_EQ(runfirst("pong"), "0") << outputof("pong");
    EXPECT_TRUE(stored("43")) << readbytes(member);
    fs::remove(member);
    ASSERT_TRUE(s.waitfor("Pong (Rev E)")) << s.screentext();
    EXPECT_FALSE(fs::exists(s.folder() / "hi" / "pong.hi"));
    EXPECT_FALSE(fs::exists(s.folder() / "hi" / "hiscore" / "pong.hi"));
    s.press("Escape");
    EXPECT_EQ(s.waitforexit(), 0);
}

// A ROM archive of the right names and the wrong contents: the emulator
// finds it, read directly (a ZIP archive) and unpacked (an ARJ archive,
// which it cannot read itself), and says the checksums are wrong.
struct romcase {
    const char* what;
    unsigned char compress;
    const char* pack;     // the command that packs the files into
    const char* archive;  // roms/ this
};
void PrintTo(const romcase& c, std::ostream* os) { *os << c.what; }

const romcase romcases[] = {
    {"readdirectly", 'n', "zip -q", "puckman.zip"},
    {"unpacked", 'a', "arj a -y", "puckman.arj"},
};

class fakeroms : public realrun, public ::testing::WithParamInterface<romcase> {};

TEST_P(fakeroms, AreFoundAndHaveTheWrongChecksums) {
    fs::path files = home() / "roms";
    fs::create_directories(files);
    fs::create_directories(s.folder() / "roms");
    shell("cd '" + files.string() + "' && for f in pm1_prg1.6e pm1_prg2.6k pm1_prg3.6f; do echo fake > $f; done && " +
          GetParam().pack + " '" + (s.folder() / "roms" / GetParam().archive).string() +
          "' pm1_prg1.6e pm1_prg2.6k pm1_prg3.6f > /dev/null");
    recordingemulator();
    writegames({game("puckman", "PuckMan (Japan set 1)", {}, GetParam().compress)});
    start();
    ASSERT_TRUE(s.waitfor("PuckMan")) << s.screentext();
    EXPECT_NE(runfirst("puckman"), "0");
    std::string said = outputof("puckman");
    for (const char* file : {"pm1_prg1.6e", "pm1_prg2.6k", "pm1_prg3.6f"}) {
        EXPECT_NE(said.find(std::string(file) + " WRONG"), std::string::npos) << said;
        EXPECT_EQ(said.find(std::string(file) + " NOT FOUND"), std::string::npos) << said;
    }
    EXPECT_TRUE(s.waitfor("Press a key to return to the list of games.")) << s.screentext();
    s.type(" ");
    ASSERT_TRUE(s.waitfor("PuckMan")) << s.screentext();
    for (const auto& entry : fs::directory_iterator(s.folder()))
        EXPECT_NE(entry.path().filename().string().rfind("kiralo-run-", 0), 0u) << entry.path();
    s.press("Escape");
    EXPECT_EQ(s.waitforexit(), 0);
}

INSTANTIATE_TEST_SUITE_P(compress, fakeroms, ::testing::ValuesIn(romcases),
                         [](const auto& info) { return std::string(info.param.what); });

// Auto-add from the emulator's own lists, asked through the games folder:
// the sets present in roms/ are added with their titles and base games; a
// device (z80) and sets named as the program's own folders (pcx, samples)
// are not. Without clones, the clones are left out.
struct addedgame {
    const char* name;
    const char* title;
    const char* base;
};

struct autoaddcase {
    const char* what;
    bool clones;
    std::vector<addedgame> added;  // in title order
};
void PrintTo(const autoaddcase& c, std::ostream* os) { *os << c.what; }

const addedgame breakoutgame{"breakout", "Breakout [TTL]", "!none"};
const addedgame chessclone{"cc10a", "Chess Challenger \"10\" (model CCX)", "cc10"};
const addedgame pacmanclone{"pacman", "Pac-Man (Midway)", "puckman"};
const addedgame ponggame{"pong", "Pong (Rev E) [TTL]", "!none"};
const addedgame puckmangame{"puckman", "Puck Man (Japan set 1)", "!none"};

const autoaddcase autoaddcases[] = {
    {"withclones", true, {breakoutgame, chessclone, pacmanclone, ponggame, puckmangame}},
    {"withoutclones", false, {breakoutgame, ponggame, puckmangame}},
};

// The database file after the games were added with the default options
// (all of them present).
std::string addedfile(const std::vector<addedgame>& added) {
    std::vector<gameentry> games;
    for (const addedgame& a : added) {
        gameentry g{a.name, a.title};
        g.base = a.base;
        games.push_back(g);
    }
    return gamedata::inifile(games, "0y0n01");
}

class autoaddfromlists : public realrun, public ::testing::WithParamInterface<autoaddcase> {};

TEST_P(autoaddfromlists, AddsThePresentSetsWithTitlesAndBaseGames) {
    fs::create_directories(s.folder() / "roms");
    for (const char* set : {"breakout", "cc10a", "pacman", "pong", "puckman", "z80"})
        writebytes(s.folder() / "roms" / (std::string(set) + ".zip"), "");
    fs::create_directories(s.folder() / "pcx");
    fs::create_directories(s.folder() / "samples");
    writegames({});
    start();
    ASSERT_TRUE(s.waitfor("ESC - Exit")) << s.screentext();
    s.press("F2");
    ASSERT_TRUE(s.waitfor("Add clones")) << s.screentext();
    if (!GetParam().clones) {
        for (int item = 0; item < 3; ++item) s.press("Down");
        s.press("Right");
    }
    s.press("Escape");
    ASSERT_TRUE(s.waitfor("Sure you want to do it?")) << s.screentext();
    s.type("y");
    fs::path ini = s.folder() / "kiralo.ini";
    std::string wanted = addedfile(GetParam().added);
    EXPECT_TRUE(waituntil([&] { return readbytes(ini) == wanted; }, 60000)) << readbytes(ini) << s.screentext();
    ASSERT_TRUE(s.waitfor("PRESS ANY KEY TO CONTINUE")) << s.screentext();
    s.press("Space");
    ASSERT_TRUE(s.waitfor("Puck Man")) << s.screentext();
    s.press("Escape");
    EXPECT_EQ(s.waitforexit(), 0);
    EXPECT_EQ(readbytes(ini), wanted);
}

INSTANTIATE_TEST_SUITE_P(lists, autoaddfromlists, ::testing::ValuesIn(autoaddcases),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace

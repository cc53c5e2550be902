// Today's emulator's argument list: each option's switch for the same job,
// only the switches the emulator listed, the folders of the run, and the
// options F9 names as left out.
#include <functional>

#include "launch/emulator.h"
#include "launchfixture.h"

namespace launchtest {
namespace {

// Settings as 0.251 lists them (a part of them), with their values.
emulatorinfo listing(std::initializer_list<std::pair<const char*, const char*>> settings) {
    // Each name goes into both the set of switches and the map of values, so a setting that a test
    // leaves out of its list is missing from both.
    emulatorinfo info;
    info.current = true;
    info.version = "0.251";
    for (const auto& [name, value] : settings) {
        info.switches.insert(name);
        info.settings[name] = value;
    }
    return info;
}

// The values count as much as the names: joystick listed as "1" lets the cases expect -nojoystick,
// while a later test lists it as "auto" and gets no joystick switch. triplebuffer is not listed
// here, which is why Triplebuf stands among the options left out.
emulatorinfo version251() {
    return listing({{"rompath", "/home/p/mame/roms;/usr/share/games/mame/roms"},
                    {"samplepath", "/home/p/mame/samples"},
                    {"cfg_directory", "/home/p/.mame/cfg"},
                    {"nvram_directory", "/home/p/.mame/nvram"},
                    {"snapshot_directory", "/home/p/.mame/snap"},
                    {"homepath", "."},
                    {"plugin", ""},
                    {"effect", "none"},
                    {"resolution", "auto"},
                    {"unevenstretch", "1"},
                    {"rotate", "1"},
                    {"flipx", "0"},
                    {"flipy", "0"},
                    {"ror", "0"},
                    {"rol", "0"},
                    {"autoframeskip", "0"},
                    {"frameskip", "0"},
                    {"sound", "auto"},
                    {"samplerate", "48000"},
                    {"waitvsync", "0"},
                    {"joystick", "1"},
                    {"mouse", "0"},
                    {"ctrlr", ""},
                    {"flicker", "0"},
                    {"beam_width_min", "1.0"},
                    {"beam_width_max", "1.0"},
                    {"cheat", "0"},
                    {"log", "0"},
                    {"debug", "0"}});
}

// Holds for the main folder /m and an empty run folder. The two search lists keep the emulator's
// own entries behind those of /m, whereas a single folder such as cfg_directory or homepath
// replaces the listed value.
const std::string folders =
    " -rompath /m/roms;/home/p/mame/roms;/usr/share/games/mame/roms -samplepath /m/samples;/home/p/mame/samples"
    " -cfg_directory /m/cfg -nvram_directory /m/nvram -snapshot_directory /m/snap -homepath /m/hi -plugin hiscore";

// Spells the same switches as the first row of todaycases, so the two have to change together. It
// stops before the folders because -log and -debug go in between.
const std::string defaultline = "MAME pacman -effect scanlines -frameskip 0 -sound none -nowaitvsync -nojoystick -mouse";
// Compared as a whole vector, so the order counts too.
const std::vector<std::string> defaultleftout = {"Video", "AntiAlias", "Transluc.", "Triplebuf", "3812 OPL",
                                                 "Col.Depth"};

struct todaycase {
    const char* what;
    // Gets the game's live options and record; a row may also set the global gamedb, as the one
    // for cheats and logging does.
    std::function<void(gameoptions&, gamerecord&)> change;
    std::string switches;   // between the game's name and the folders
    std::string extra;      // after the folders
};

using L = std::vector<std::string>;

// Each row starts from the default options and changes what its label names. The same o[9] = '6'
// gives 224x288 when o[4] is '2' and 1280x1024 when it is 'v'. Frameskip 'a' and 'b' both end at
// 10, the second because it is capped. Beam 'B' and '5' make 2.5, which goes to the minimum and
// the maximum width alike. The two spaces between the Extra Opt words come out as one, since the
// text becomes separate words that built() joins again.
const todaycase todaycases[] = {
    {"the default options", [](gameoptions&, gamerecord&) {}, "-effect scanlines -frameskip 0 -sound none -nowaitvsync -nojoystick -mouse", ""},
    {"VGA 224x288", [](gameoptions& o, gamerecord&) { o[4] = '2'; o[9] = '6'; o[11] = 'y'; },
     "-resolution 224x288 -effect scanlines -frameskip 0 -sound none -nowaitvsync -nojoystick -mouse", ""},
    {"Vesa 1280x1024, Stretch NO", [](gameoptions& o, gamerecord&) { o[4] = 'v'; o[9] = '6'; o[11] = 'n'; },
     "-resolution 1280x1024 -nounevenstretch -effect scanlines -frameskip 0 -sound none -nowaitvsync -nojoystick -mouse", ""},
    {"Vesa automatic, Stretch YES", [](gameoptions& o, gamerecord&) { o[4] = 'v'; o[11] = 'y'; },
     "-unevenstretch -effect scanlines -frameskip 0 -sound none -nowaitvsync -nojoystick -mouse", ""},
    {"Scanlines NO, Frameskip AUTO", [](gameoptions& o, gamerecord&) { o[0] = 'n'; o[1] = 'z'; },
     "-effect none -autoframeskip -sound none -nowaitvsync -nojoystick -mouse", ""},
    {"Frameskip a", [](gameoptions& o, gamerecord&) { o[1] = 'a'; },
     "-effect scanlines -frameskip 10 -sound none -nowaitvsync -nojoystick -mouse", ""},
    {"Frameskip b stays within today's range", [](gameoptions& o, gamerecord&) { o[1] = 'b'; },
     "-effect scanlines -frameskip 10 -sound none -nowaitvsync -nojoystick -mouse", ""},
    {"Frameskip 7", [](gameoptions& o, gamerecord&) { o[1] = '7'; },
     "-effect scanlines -frameskip 7 -sound none -nowaitvsync -nojoystick -mouse", ""},
    {"sound card 1, 16-bit 44100, Stereo NO", [](gameoptions& o, gamerecord&) { o[2] = '1'; o[14] = 165; o[22] = 'n'; },
     "-effect scanlines -frameskip 0 -sound auto -samplerate 44100 -nowaitvsync -nojoystick -mouse", ""},
    {"8-bit 2756", [](gameoptions& o, gamerecord&) { o[2] = '3'; o[14] = 'F'; },
     "-effect scanlines -frameskip 0 -sound auto -samplerate 2756 -nowaitvsync -nojoystick -mouse", ""},
    {"Vsync YES, a normal joystick, Mouse NO", [](gameoptions& o, gamerecord&) { o[6] = 'y'; o[7] = 'y'; o[8] = 'n'; },
     "-effect scanlines -frameskip 0 -sound none -waitvsync -joystick -nomouse", ""},
    {"Hotrod SE", [](gameoptions& o, gamerecord&) { o[7] = '2'; },
     "-effect scanlines -frameskip 0 -sound none -nowaitvsync -nojoystick -ctrlr hotrodse -mouse", ""},
    {"an unlisted joystick", [](gameoptions& o, gamerecord&) { o[7] = 't'; },
     "-effect scanlines -frameskip 0 -sound none -nowaitvsync -mouse", ""},
    {"No Rotate, Rot/Flip FY FX", [](gameoptions& o, gamerecord&) { o[17] = 'y'; o[12] = 'D'; },
     "-norotate -flipy -flipx -effect scanlines -frameskip 0 -sound none -nowaitvsync -nojoystick -mouse", ""},
    {"rotate left", [](gameoptions& o, gamerecord&) { o[12] = 'I'; },
     "-rol -effect scanlines -frameskip 0 -sound none -nowaitvsync -nojoystick -mouse", ""},
    {"Flicker 151, Beam 2.5", [](gameoptions& o, gamerecord&) { o[18] = 151; o[20] = 'B'; o[21] = '5'; },
     "-effect scanlines -frameskip 0 -sound none -nowaitvsync -nojoystick -mouse -flicker 1 -beam_width_min 2.5 "
     "-beam_width_max 2.5", ""},
    {"cheats and logging", [](gameoptions&, gamerecord&) { gamedb.feoptions.cheats = 1; gamedb.feoptions.logdebug = 'y'; },
     "-effect scanlines -frameskip 0 -sound none -nowaitvsync -nojoystick -mouse -cheat -log", ""},
    {"Extra Opt words come last and as written",
     [](gameoptions& o, gamerecord& r) { o[19] = 'y'; setfield(r.extra, "-video none  -tweak"); },
     "-effect scanlines -frameskip 0 -sound none -nowaitvsync -nojoystick -mouse", " -video none -tweak"},
};

// The rows need a fixture with a parameter; the tests of one fixed case use launchtest itself.
class todaysline : public launchtest, public ::testing::WithParamInterface<todaycase> {};

// Joins the words with single spaces, so a word that itself held a space would look like two in
// the result.
std::string built(int game, const emulatorinfo& info, const todaysfolders& where) {
    emulatorwords words = buildtodayscmdline(game, info, where);
    std::string line;
    for (std::size_t k = 0; k < words.size(); ++k) line += (k ? " " : "") + words[k];
    // at() throws on an empty list, so a builder that returns no words fails the test here.
    EXPECT_EQ(words.at(0), "MAME");
    return line;
}

// The display variables are cleared first so that the line does not depend on the session the
// tests run in.
TEST_P(todaysline, GivesTodaysSwitchesThenTheFoldersThenTheExtraWords) {
    ::unsetenv("DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");
    int game = putgame("pacman");
    // Has to come after putgame, which makes the game whose options and record are changed, and
    // before the line is built from them.
    GetParam().change(optionsof(game), gamedb.records[game]);
    EXPECT_EQ(built(game, version251(), {"/m", ""}), "MAME pacman " + GetParam().switches + folders + GetParam().extra);
}

// The names use the index because the labels hold spaces and commas, which a test name may not.
// Counting starts at 0, so case3 is "Vesa automatic, Stretch YES", and a row inserted higher up
// renumbers those below it.
INSTANTIATE_TEST_SUITE_P(cases, todaysline, ::testing::ValuesIn(todaycases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(launchtest, TodaysDebuggerOnlyWithAWindowSystem) {
    int game = putgame("pacman");
    // 'b' asks for the log and the debugger together, where 'y' in the table gives -log alone.
    gamedb.feoptions.logdebug = 'b';
    ::unsetenv("DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");
    EXPECT_EQ(built(game, version251(), {"/m", ""}), defaultline + " -log" + folders);
    L leftout = defaultleftout;
    // The debugger that could not be started is named last, behind the options that have no
    // switch.
    leftout.push_back("Debugging");
    EXPECT_EQ(todaysleftout(game, version251()), leftout);
    ::setenv("WAYLAND_DISPLAY", "wayland-0", 1);
    // One variable is enough, as DISPLAY is still unset. The answer changes within one process, so
    // the environment must be read at each call and not remembered.
    EXPECT_EQ(built(game, version251(), {"/m", ""}), defaultline + " -log -debug" + folders);
    EXPECT_EQ(todaysleftout(game, version251()), defaultleftout);
    ::unsetenv("WAYLAND_DISPLAY");
}

TEST_F(launchtest, TodaysLineHasOnlyTheSwitchesTheEmulatorListed) {
    int game = putgame("pacman");
    // A sound card brings Stereo and Samp.Rate into play; with the default of no sound neither is
    // named as left out.
    optionsof(game)[2] = '1';
    // Another build: no effects, no sample rate, but triple buffering; an
    // on/off setting takes its "no" form, a setting with other values not.
    emulatorinfo other = listing({{"rompath", ""}, {"frameskip", "0"}, {"sound", "auto"}, {"waitvsync", "0"},
                                  {"triplebuffer", "0"}, {"joystick", "auto"}, {"mouse", "0"}});
    // The listed rompath is empty, so the list ends after /m/roms without a separator. Folder
    // switches the build did not list, such as -cfg_directory, are absent.
    EXPECT_EQ(built(game, other, {"/m", ""}),
              "MAME pacman -frameskip 0 -sound auto -nowaitvsync -notriplebuffer -mouse -rompath /m/roms");
    // Scanlines is here for want of effect, and Joystick because "auto" is no on/off value that
    // -nojoystick could turn off. Triplebuf is gone, as this build lists triplebuffer. Unlisted
    // folder switches are not named.
    EXPECT_EQ(todaysleftout(game, other),
              (L{"Video", "AntiAlias", "Transluc.", "Scanlines", "Stereo", "Samp.Rate", "Joystick", "3812 OPL",
                 "Col.Depth"}));
}

TEST_F(launchtest, TodaysFoldersAreAbsoluteAndTheRunsComeFirst) {
    // Created in another case than the usual roms and samples: the line must carry the names as
    // they are on disk.
    fs::create_directories("ROMS");
    fs::create_directories("Samples");
    std::string main = fs::current_path().string();
    int game = putgame("pacman");
    setfield(gamedb.feoptions.altromdir, "more\\roms");
    // The search lists' separator cannot stand in an entry.
    setfield(gamedb.feoptions.altsampledir, "/srv/sam;ples");
    emulatorinfo info = version251();
    // Mixes a relative entry, an absolute one, an empty one and a relative one with a subfolder.
    // The relative ones are resolved against the main folder, /a stays as it is and the empty one
    // disappears.
    info.settings["rompath"] = "roms2;/a;;b/c";
    info.settings["samplepath"] = "";
    // The run folder is passed as a path only; it does not exist while the line is built.
    std::vector<std::string> words = buildtodayscmdline(game, info, {main, main + "/kiralo-run-abc123"});
    // Gives the word behind a switch, or "(none)" if the switch is missing or last, so that a
    // failure shows as a plain mismatch.
    auto after = [&](const std::string& name) {
        auto at = std::find(words.begin(), words.end(), name);
        return at == words.end() || at + 1 == words.end() ? std::string("(none)") : *(at + 1);
    };
    // The order decides where the emulator looks first: the run's folder, the main folder's ROMS,
    // the alternative folder with its backslash turned, then the emulator's own entries.
    EXPECT_EQ(after("-rompath"), main + "/kiralo-run-abc123;" + main + "/ROMS;" + main + "/more/roms;" + main +
                                     "/roms2;/a;" + main + "/b/c");
    // The alternative folder /srv/sam;ples is dropped whole, since its semicolon would split it
    // into two entries.
    EXPECT_EQ(after("-samplepath"), main + "/kiralo-run-abc123;" + main + "/Samples");
    EXPECT_EQ(after("-cfg_directory"), main + "/cfg");
    EXPECT_EQ(after("-homepath"), main + "/hi");
}

TEST_F(launchtest, ShowCmdLineForTodaysEmulatorShowsTheWholeLineAndWhatIsLeftOut) {
    // The script does nothing; the settings come from the function handed to askemulatorswith.
    makeprogram("mame", "#!/bin/sh\n");
    askemulatorswith([](const std::string&) { return version251(); });
    ::unsetenv("DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");
    int game = putgame("pacman", 'y');
    // The key is queued beforehand because the screen waits for one; keysleft() then shows that
    // exactly this key was used up.
    screen.type("k");
    showcmdline(game);
    EXPECT_EQ(screen.keysleft(), 0u);
    std::string main = fs::current_path().string();
    // The text may have at most 74 characters: beyond that the unsigned subtraction wraps round
    // and the string cannot be made.
    auto padded = [](const std::string& text) { return text + std::string(74 - text.size(), ' '); };
    // This row holds 67 characters; " -nojoystick" would bring it to 79, past the 74 of a row.
    EXPECT_EQ(screen.text(3, 6, 74), padded("mame pacman -effect scanlines -frameskip 0 -sound none -nowaitvsync"));
    EXPECT_EQ(screen.text(3, 7, 74), padded("-nojoystick -mouse"));
    // The search list is longer than a row: it starts a row of its own and
    // runs on over the next.
    std::string rompath = "-rompath " + main + "/kiralo-run-XXXXXX;" + main +
                          "/roms;/home/p/mame/roms;/usr/share/games/mame/roms";
    // The parts besides the main folder already come to 78 characters, so the list overflows a row
    // wherever the test runs.
    ASSERT_GT(rompath.size(), 74u);
    std::string fromrompath;
    // A word that is cut fills its rows to the last column, so joining them gives it back without
    // gaps. The rows after it hold other switches, hence the comparison of the beginning alone.
    for (int row = 8; row <= 16; ++row) fromrompath += screen.text(3, row, 74);
    EXPECT_EQ(fromrompath.substr(0, rompath.size()), rompath);
    // Searches row by row, so a switch parted from its value by a row break is not found.
    auto onarow = [&](const std::string& piece) {
        for (int row = 6; row <= 16; ++row)
            if (screen.text(3, row, 74).find(piece) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(onarow("-homepath " + main + "/hi"));
    EXPECT_TRUE(onarow("-plugin hiscore"));
    // The title has 45 characters and the box 76 inside its borders: 15 cells of space and the
    // border put it at 16.
    EXPECT_EQ(screen.text(1, 4, 78).find("CURRENT COMMAND LINE (emulator version 0.251)"), 16u);
    std::string leftout = "No switch today, left out: Video, AntiAlias, Transluc., Triplebuf, 3812 OPL, Col.Depth";
    // Unlike the command line, this text is cut at column 74 even inside a word: the first row
    // ends in "3812 OP".
    EXPECT_EQ(screen.text(3, 18, 74) + screen.text(3, 19, 74), leftout + std::string(148 - leftout.size(), ' '));
    EXPECT_EQ(screen.text(1, 20, 78), "\xB3" + std::string(31, ' ') + "PRESS ANY KEY" + std::string(32, ' ') + "\xB3");
    EXPECT_EQ(screen.ch(1, 3), 0xDA);
    EXPECT_EQ(screen.ch(78, 21), 0xD9);
}

// A switch and its value stay on one row; only a word longer than a row
// is cut.
TEST_F(launchtest, ShowCmdLineForTodaysEmulatorBreaksTheLineBetweenSwitches) {
    makeprogram("mame", "#!/bin/sh\n");
    // No folder setting is listed, so the line holds no path of the test's folder and its rows can
    // be written out exactly.
    emulatorinfo info = listing({{"resolution", "auto"}, {"effect", "none"}, {"frameskip", "0"}, {"sound", "auto"},
                                 {"waitvsync", "0"}, {"joystick", "1"}, {"mouse", "0"}, {"flicker", "0"},
                                 {"beam_width_min", "1.0"}, {"beam_width_max", "1.0"}, {"cheat", "0"},
                                 {"log", "0"}, {"plugin", ""}, {"ctrlr", ""}});
    askemulatorswith([&](const std::string&) { return info; });
    int game = putgame("pacman");
    gameoptions& o = optionsof(game);
    o[4] = '2'; o[18] = 151; o[20] = 'B'; o[21] = '5'; o[19] = 'y';
    gamedb.feoptions.cheats = 1;
    gamedb.feoptions.logdebug = 'y';
    // The value alone would fit a row, but with "-ctrlr " it makes 79 characters, so 67 of the x's
    // stay on the first row and 5 go to the next.
    std::string controller(72, 'x');
    setfield(gamedb.records[game].extra, "-ctrlr " + controller);
    screen.type("k");
    showcmdline(game);
    EXPECT_EQ(screen.keysleft(), 0u);
    // The six rows without a text are empty strings and must therefore be blank on the screen.
    const std::string rows[11] = {
        "mame pacman -resolution 224x288 -effect scanlines -frameskip 0 -sound none",  // 74, a full row
        "-nowaitvsync -nojoystick -mouse -flicker 1 -beam_width_min 2.5",
        "-beam_width_max 2.5 -cheat -log -plugin hiscore",
        "-ctrlr " + controller.substr(0, 67),
        controller.substr(67),
    };
    for (int row = 0; row < 11; ++row) {
        EXPECT_EQ(screen.text(3, 6 + row, 74), rows[row] + std::string(74 - rows[row].size(), ' ')) << row;
        EXPECT_EQ(screen.attr(3, 6 + row), schemeattr(1)) << row;
    }
    // The dividing line directly below the eleven rows shows that the text did not run over it.
    EXPECT_EQ(screen.text(1, 17, 78), "\xC3" + std::string(76, '\xC4') + "\xB4");
}

}  // namespace
}  // namespace launchtest

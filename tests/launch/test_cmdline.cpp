// The emulator's argument list and its View box.
#include <functional>

#include "launchfixture.h"

namespace launchtest {
namespace {

// Checks how buildcmdline turns a game's option characters, its extra text and the shared
// gamedb.feoptions into the emulator's arguments, and how showcmdline draws them in a box. Most
// rows change a few options of a fresh game and give the whole line expected; this constant is the
// line of a game left as putgame made it. The comparison goes word by word, so the order of the
// arguments counts as much as their presence. The box tests queue a key first, because the box
// waits for one.
const std::string defaultline =
    "MAME pacman -tweak -antialias -translucency -scanlines -frameskip 0 -soundcard 0 -novsync "
    "-notriplebuffer -joy none -mouse -noym3812opl -depth 16";

struct cmdcase {
    const char* what;
    // Gets the stored options and record by reference, so buildcmdline sees the changes. The cheat
    // and logging rows ignore both and change the shared front-end options.
    std::function<void(gameoptions&, gamerecord&)> change;
    std::string expected;
};

// Several options pack a number into a character code. The sound rate counts from 'A' (65) for 8
// bits and from 165 for 16: 165 is index 0, 44100, and 'F' (70) is index 5, 2756. '@' (64) gives
// -1 and 171 gives 6, both outside the table, so -sr is dropped while -sb stays. Flicker is the
// code less 150, so 151 gives 1 and 250 gives 100. Beam takes whole units from the letter and
// tenths from the digit: 'A' with '5' is 1.5.
const cmdcase cmdcases[] = {
    {"the default options", [](gameoptions&, gamerecord&) {}, defaultline},
    {"VGA 224x288 ignores Vesa Size and Stretch",
     [](gameoptions& o, gamerecord&) { o[4] = '2'; o[9] = '6'; o[11] = 'y'; },
     "MAME pacman -tweak -resolution 224x288 -antialias -translucency -scanlines -frameskip 0 -soundcard 0 "
     "-novsync -notriplebuffer -joy none -mouse -noym3812opl -depth 16"},
    {"Vesa with 1280x1024", [](gameoptions& o, gamerecord&) { o[4] = 'v'; o[9] = '6'; },
     "MAME pacman -notweak -resolution 1280x1024 -antialias -translucency -scanlines -frameskip 0 -soundcard 0 "
     "-novsync -notriplebuffer -joy none -mouse -noym3812opl -depth 16"},
    {"an unknown Vesa Size gives no -resolution; Stretch YES and NO",
     [](gameoptions& o, gamerecord&) { o[4] = 'x'; o[9] = '8'; o[11] = 'y'; },
     "MAME pacman -stretch -antialias -translucency -scanlines -frameskip 0 -soundcard 0 "
     "-novsync -notriplebuffer -joy none -mouse -noym3812opl -depth 16"},
    {"Stretch NO", [](gameoptions& o, gamerecord&) { o[4] = 'v'; o[11] = 'n'; },
     "MAME pacman -notweak -nostretch -antialias -translucency -scanlines -frameskip 0 -soundcard 0 "
     "-novsync -notriplebuffer -joy none -mouse -noym3812opl -depth 16"},
    {"sound card 1, 16-bit 44100, Stereo NO",
     [](gameoptions& o, gamerecord&) { o[2] = '1'; o[14] = 165; o[22] = 'n'; },
     "MAME pacman -tweak -antialias -translucency -scanlines -frameskip 0 -soundcard 1 -nostereo -sb 16 -sr 44100 "
     "-novsync -notriplebuffer -joy none -mouse -noym3812opl -depth 16"},
    {"a rate index above 5 keeps -sb and its width only",
     [](gameoptions& o, gamerecord&) { o[2] = '2'; o[14] = 171; },
     "MAME pacman -tweak -antialias -translucency -scanlines -frameskip 0 -soundcard 2 -stereo -sb 16 "
     "-novsync -notriplebuffer -joy none -mouse -noym3812opl -depth 16"},
    {"a rate index below 0", [](gameoptions& o, gamerecord&) { o[2] = '1'; o[14] = '@'; },
     "MAME pacman -tweak -antialias -translucency -scanlines -frameskip 0 -soundcard 1 -stereo -sb 8 "
     "-novsync -notriplebuffer -joy none -mouse -noym3812opl -depth 16"},
    {"8-bit 2756", [](gameoptions& o, gamerecord&) { o[2] = '1'; o[14] = 'F'; },
     "MAME pacman -tweak -antialias -translucency -scanlines -frameskip 0 -soundcard 1 -stereo -sb 8 -sr 2756 "
     "-novsync -notriplebuffer -joy none -mouse -noym3812opl -depth 16"},
    {"Frameskip b", [](gameoptions& o, gamerecord&) { o[1] = 'b'; },
     "MAME pacman -tweak -antialias -translucency -scanlines -frameskip 11 -soundcard 0 -novsync "
     "-notriplebuffer -joy none -mouse -noym3812opl -depth 16"},
    {"Frameskip 7 and AUTO, Scanlines NO", [](gameoptions& o, gamerecord&) { o[1] = 'z'; o[0] = 'n'; },
     "MAME pacman -tweak -antialias -translucency -noscanlines -soundcard 0 -novsync "
     "-notriplebuffer -joy none -mouse -noym3812opl -depth 16"},
    {"Frameskip 7", [](gameoptions& o, gamerecord&) { o[1] = '7'; },
     "MAME pacman -tweak -antialias -translucency -scanlines -frameskip 7 -soundcard 0 -novsync "
     "-notriplebuffer -joy none -mouse -noym3812opl -depth 16"},
    {"Flicker 151", [](gameoptions& o, gamerecord&) { o[18] = 151; }, defaultline + " -flicker 1"},
    {"Flicker 250", [](gameoptions& o, gamerecord&) { o[18] = 250; }, defaultline + " -flicker 100"},
    {"Beam A 5", [](gameoptions& o, gamerecord&) { o[20] = 'A'; o[21] = '5'; }, defaultline + " -beam 1.5"},
    {"Beam B 0", [](gameoptions& o, gamerecord&) { o[20] = 'B'; o[21] = '0'; }, defaultline + " -beam 2.0"},
    {"cheats with logging and debugging",
     [](gameoptions&, gamerecord&) { gamedb.feoptions.cheats = 1; gamedb.feoptions.logdebug = 'b'; },
     defaultline + " -cheat -log -debug"},
    {"debugging only", [](gameoptions&, gamerecord&) { gamedb.feoptions.logdebug = 'd'; }, defaultline + " -debug"},
    {"Extra Opt with !none", [](gameoptions& o, gamerecord&) { o[19] = 'y'; }, defaultline},
    {"Extra Opt NO with words",
     [](gameoptions&, gamerecord& r) { setfield(r.extra, "-nosound -ror"); }, defaultline},
    {"Extra Opt words with leading, doubled and trailing blanks",
     [](gameoptions& o, gamerecord& r) { o[19] = 'y'; setfield(r.extra, "  -nosound  -ror -a_very_long_switch_name "); },
     defaultline + " -nosound -ror -a_very_long_switch_name"},
    {"the other switches on",
     [](gameoptions& o, gamerecord&) {
         // The assignments follow no order that matters: the arguments come out in buildcmdline's
         // own order.
         o[4] = 'c'; o[13] = 'n'; o[24] = 'n'; o[17] = 'y'; o[12] = 'D'; o[5] = '2'; o[6] = 'y'; o[23] = 'y';
         // The last option here gives -depth 8; with 'a', as in the next row, -depth is left out
         // altogether.
         o[7] = '2'; o[8] = 'n'; o[10] = 'y'; o[15] = 'n';
     },
     "MAME pacman -ntsc -noantialias -notranslucency -norotate -flipy -flipx -scanlines -frameskip 0 -soundcard 0 "
     "-vgafreq 2 -vsync -triplebuffer -joy none -hotrodse -nomouse -ym3812opl -depth 8"},
    {"rotate left with flip X, N64 pad 3, colour depth AUTO",
     [](gameoptions& o, gamerecord&) { o[12] = 'K'; o[7] = 'u'; o[15] = 'a'; },
     "MAME pacman -tweak -antialias -translucency -flipx -rol -scanlines -frameskip 0 -soundcard 0 -novsync "
     "-notriplebuffer -joy n64lpt3 -mouse -noym3812opl"},
    {"an unlisted joystick gives no -joy", [](gameoptions& o, gamerecord&) { o[7] = 't'; },
     "MAME pacman -tweak -antialias -translucency -scanlines -frameskip 0 -soundcard 0 -novsync "
     "-notriplebuffer -mouse -noym3812opl -depth 16"},
};

// Joins the launch fixture with the row, so that every row begins with a game and a set-up of its
// own.
class cmdline : public launchtest, public ::testing::WithParamInterface<cmdcase> {};

TEST_P(cmdline, GivesTheArgumentsInOrder) {
    int game = putgame("pacman");
    // The change has to come after putgame, which supplies the defaults, and before the line is
    // built from them.
    GetParam().change(optionsof(game), gamedb.records[game]);
    // The expected text is split at its blanks, so an option and its value, such as -depth 16,
    // count as two arguments.
    EXPECT_EQ(buildcmdline(game), split(GetParam().expected));
}

// The index names the case, since the descriptions hold blanks and other characters that a test
// name may not have.
INSTANTIATE_TEST_SUITE_P(cases, cmdline, ::testing::ValuesIn(cmdcases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(launchtest, DefaultGameGivesExactlyEighteenArguments) {
    // The program and the game make two, four options with a value make eight, and eight single
    // switches make the rest.
    EXPECT_EQ(buildcmdline(putgame("pacman")).size(), 18u);
}

TEST_F(launchtest, SplitExtraDropsEmptyWords) {
    EXPECT_EQ(splitextra(" x  y "), (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(splitextra("-a"), (std::vector<std::string>{"-a"}));
    // No words give an empty list and not a list with one empty word, which would reach the
    // emulator as an argument.
    EXPECT_EQ(splitextra(""), std::vector<std::string>{});
    EXPECT_EQ(splitextra("   "), std::vector<std::string>{});
}

// The box rows between its side bars, as drawn.
std::string inside(platform::faketerminal& s, int row) { return s.text(3, row, 74); }

TEST_F(launchtest, ShowCmdLineWrapsAHundredFiftyCharactersOverThreeRows) {
    int game = putgame("pacman");
    // Without this option the extra text would be ignored and the line would be too short for the
    // test.
    optionsof(game)[19] = 'y';
    std::string base = "mame pacman -tweak -antialias -translucency -scanlines -frameskip 0 -soundcard 0 -novsync "
                       "-notriplebuffer -joy none -mouse -noym3812opl -depth 16";
    // The 2 stands for the blank and the dash already in the text. The base has 145 characters, so
    // three x are added to reach 150.
    std::string extra = " -" + std::string(150 - base.size() - 2, 'x');
    setfield(gamedb.records[game].extra, extra);
    std::string line = base + extra;
    ASSERT_EQ(line.size(), 150u);
    // Queued beforehand, as showcmdline returns only after a key; the check of keysleft shows that
    // it took this one.
    screen.type("k");
    showcmdline(game);
    EXPECT_EQ(screen.keysleft(), 0u);
    // The text is cut at 74 characters without regard to words: 150 gives 74, 74 and a last row of
    // two, which is filled up with blanks.
    EXPECT_EQ(inside(screen, 9), line.substr(0, 74));
    EXPECT_EQ(inside(screen, 10), line.substr(74, 74));
    EXPECT_EQ(inside(screen, 11), line.substr(148) + std::string(72, ' '));
    EXPECT_EQ(inside(screen, 12), std::string(74, ' '));
    // Between the bars are 76 columns. The title's 20 characters leave 28 on each side; the 13 of
    // the bottom text leave 63, and the odd blank goes to the right.
    EXPECT_EQ(screen.text(1, 7, 78), "\xB3" + std::string(28, ' ') + "CURRENT COMMAND LINE" + std::string(28, ' ') + "\xB3");
    EXPECT_EQ(screen.text(1, 14, 78), "\xB3" + std::string(31, ' ') + "PRESS ANY KEY" + std::string(32, ' ') + "\xB3");
    EXPECT_EQ(screen.ch(1, 6), 0xDA);
    EXPECT_EQ(screen.ch(78, 15), 0xD9);
    EXPECT_EQ(screen.attr(40, 10), schemeattr(1));
}

TEST_F(launchtest, ShowCmdLineEndsALineTooLongForTheBoxWithDots) {
    int game = putgame("pacman");
    gameoptions& o = optionsof(game);
    // These settings are chosen for the many and long arguments they give; with the longest extra
    // text below they must overflow the box.
    o[4] = 'v'; o[9] = '7'; o[11] = 'y'; o[17] = 'y'; o[12] = 'H'; o[2] = '1'; o[14] = 167; o[5] = '1';
    o[7] = '2'; o[18] = 250; o[20] = 'P'; o[21] = '9'; o[19] = 'y';
    gamedb.feoptions.cheats = 1;
    gamedb.feoptions.logdebug = 'b';
    setfield(gamedb.records[game].extra, std::string(79, 'e'));
    screen.type("k");
    showcmdline(game);
    emulatorwords words = buildcmdline(game);
    // The box shows the program's name in small letters while the argument list has MAME, so the
    // first word is replaced and the loop starts at 1.
    std::string line = "mame";
    for (std::size_t k = 1; k < words.size(); ++k) line += " " + words[k];
    // Five rows of 74 hold 370 characters. A shorter line would fit, and the dots would not be
    // tested.
    ASSERT_GT(line.size(), 370u);
    EXPECT_EQ(inside(screen, 12), line.substr(222, 74));
    // The fifth row starts at 4 times 74, or 296, and gives up its last three columns to the dots:
    // 71 and 3 fill it exactly.
    EXPECT_EQ(inside(screen, 13), line.substr(296, 71) + "...");
    // The row below the text must be untouched, so the overflow does not run on into it.
    EXPECT_EQ(screen.text(1, 14, 78), "\xB3" + std::string(31, ' ') + "PRESS ANY KEY" + std::string(32, ' ') + "\xB3");
}

}  // namespace
}  // namespace launchtest

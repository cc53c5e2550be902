// Whole runs with today's emulator (a stand-in that answers as one): its
// own folder for the unpacked archives, the high-score plugin's file, no
// display, and the terminal around the run; F4 and a rename on the files
// it leaves.
#include "launch/emulator.h"
#include "launchfixture.h"

namespace launchtest {
namespace {

// Records its arguments and what lies in the folders it is given, and
// writes scores where the high-score plugin would: the first -homepath
// entry's hiscore folder.
const char* const todaysscript = R"(#!/bin/sh
printf '%s\n' "$@" > emu.args
home=''; roms=''
while [ $# -gt 0 ]; do
  case "$1" in
  -homepath) home=$2; shift;;
  -rompath) roms=$2; shift;;
  esac
  shift
done
first=${roms%%;*}
( cd "$first" && find . -mindepth 1 | sort ) > emu.runfolder
[ -f "$home/hiscore/pacman.hi" ] && cp "$home/hiscore/pacman.hi" emu.oldhi
echo "new scores" > "$home/hiscore/pacman.hi"
mkdir -p nvram/pacman
echo ram > nvram/pacman/ram
exit $(cat emu.status 2>/dev/null || echo 0)
)";

// Each test works in the fixture's folder, where the script above stands as the program mame. Its
// traces (emu.args, emu.runfolder, emu.oldhi) are what the tests read after rungame() to learn how
// the emulator was called and what it found.
class todaysrun : public launchtest {
protected:
    void SetUp() override {
        launchtest::SetUp();
        systempath();
        makeprogram("mame", todaysscript);
        // The script knows no query switches: asked about itself, it would overwrite emu.args and
        // write scores as in a run. So the answer about version and switches is given here. The
        // names lack the leading dash that after() looks for in the arguments.
        askemulatorswith([](const std::string&) {
            emulatorinfo info;
            info.current = true;
            info.version = "0.251";
            for (const char* name : {"rompath", "samplepath", "homepath", "plugin", "cfg_directory",
                                     "nvram_directory", "snapshot_directory", "effect", "frameskip", "sound"}) {
                info.switches.insert(name);
                info.settings[name] = "";
            }
            return info;
        });
        ::setenv("DISPLAY", ":kiralo-test", 1);
    }
    // The environment belongs to the process, not to the fixture, so a DISPLAY set for one test
    // would stay for the next. Where a test has already unset it, unsetting it again does nothing.
    void TearDown() override {
        ::unsetenv("DISPLAY");
        launchtest::TearDown();
    }
    // The script prints one argument to a line, so the value of a switch is the line after the
    // first exact match: with the lines "-plugin" and "hiscore", after("-plugin") gives "hiscore".
    // A switch that is missing or stands last gives "(none)", which no test expects, so the
    // failure shows what was wrong.
    std::string after(const std::string& name) {
        std::vector<std::string> args = lines("emu.args");
        auto at = std::find(args.begin(), args.end(), name);
        return at == args.end() || at + 1 == args.end() ? "(none)" : *(at + 1);
    }
    std::string main() const { return fs::current_path().string(); }
};

TEST_F(todaysrun, ScoresGoToThePluginAndComeBackForTheStores) {
    int game = putgame("pacman");
    // Written without a line end, while the script's echo adds one; the two texts below therefore
    // differ in that too.
    put("hi/pacman.hi", "old scores");
    rungame(game);
    EXPECT_EQ(after("-homepath"), main() + "/hi");
    EXPECT_EQ(after("-plugin"), "hiscore");
    EXPECT_EQ(after("-cfg_directory"), main() + "/cfg");
    EXPECT_EQ(after("-nvram_directory"), main() + "/nvram");
    EXPECT_EQ(after("-rompath"), main() + "/roms");
    // The script makes emu.oldhi only when hi/hiscore/pacman.hi is there as it starts, so this
    // shows that the loose file was handed over before the run.
    EXPECT_EQ(readbytes("emu.oldhi"), "old scores");
    EXPECT_EQ(readbytes("hi/pacman.hi"), "new scores\n");
    // The new scores were moved out and not copied: a file left here would count as one from an
    // unfinished run, and be preferred next time.
    EXPECT_TRUE(fs::is_empty("hi/hiscore"));
    EXPECT_TRUE(screen.runconsole.empty());
}

TEST_F(todaysrun, StoredScoresReachTheStoreArchiveAndComeBackNextTime) {
    int game = putgame("pacman");
    // Here the scores start inside an archive. They must be unpacked for the run and packed again
    // after it, with no loose file remaining beside the archive.
    makearchive("hi/hi.zip", {{"pacman.hi", "stored scores"}});
    rungame(game);
    EXPECT_EQ(readbytes("emu.oldhi"), "stored scores");
    EXPECT_EQ(members("hi/hi.zip")["pacman.hi"], "new scores\n");
    EXPECT_FALSE(fs::exists("hi/pacman.hi"));
    // The script copies nothing when it finds no score file, and a copy from the first run would
    // then still lie here. Once it is removed, what is read below can come only from the second
    // run.
    fs::remove("emu.oldhi");
    rungame(game);
    EXPECT_EQ(readbytes("emu.oldhi"), "new scores\n");
}

TEST_F(todaysrun, ScoresOfARunThatWasNotFinishedAreKept) {
    int game = putgame("pacman");
    put("hi/pacman.hi", "older");
    // Both places hold scores of the game. The file in hi/hiscore wins, since it is what a run
    // wrote and could not bring back; the loose "older" is then replaced by the new scores.
    put("hi/hiscore/pacman.hi", "left by a run cut short");
    rungame(game);
    EXPECT_EQ(readbytes("emu.oldhi"), "left by a run cut short");
    EXPECT_EQ(readbytes("hi/pacman.hi"), "new scores\n");
}

TEST_F(todaysrun, PackedArchivesAreUnpackedIntoAFolderMadeForTheRun) {
    // A clone with its base game: the two archives lie in different ROM folders, yet their members
    // must end up together in one folder named after the base, pacman.
    int game = putgame("mspacman", 'y', "pacman");
    makearchive("roms/mspacman.zip", {{"mspac.rom", "clone"}});
    makearchive("roms2/pacman.zip", {{"pacman.rom", "base"}});
    // The setting has a DOS backslash and begins with "..", while the archive lies in roms2
    // directly in the test's folder. The file is found only if the setting is read as seen from
    // one folder further down.
    setfield(gamedb.feoptions.altromdir, "..\\roms2");
    // A folder of the game's name is someone else's: it is neither used
    // nor touched.
    put("pacman/mine.txt", "mine");
    rungame(game);
    // The ROM path is a list separated by semicolons, and the folder made for the run comes first;
    // the script takes its listing from the same entry. Without a semicolon find() gives npos and
    // the whole text is taken.
    std::string runfolder = after("-rompath").substr(0, after("-rompath").find(';'));
    EXPECT_EQ(fs::path(runfolder).parent_path().string(), main());
    // rfind with position 0 looks at the start of the name alone, so a result of 0 means that the
    // name begins with this prefix.
    EXPECT_EQ(fs::path(runfolder).filename().string().rfind("kiralo-run-", 0), 0u);
    // The whole sorted listing is compared, so a file too many fails as well as one missing.
    EXPECT_EQ(lines("emu.runfolder"), (std::vector<std::string>{"./pacman", "./pacman/kiralo.unz", "./pacman/mspac.rom", "./pacman/pacman.rom"}));
    EXPECT_FALSE(fs::exists(runfolder));
    EXPECT_EQ(readbytes("pacman/mine.txt"), "mine");
    for (const auto& entry : fs::directory_iterator("."))
        EXPECT_NE(entry.path().filename().string().rfind("kiralo-run-", 0), 0u) << entry.path();
}

TEST_F(todaysrun, AMissingRomArchiveLeavesNoFolderBehind) {
    // The game is set up like one with a packed archive, but no archive is made for it, so the run
    // must give up and take back any folder it has begun.
    int game = putgame("pacman", 'y');
    answerwaits();
    rungame(game);
    EXPECT_EQ(waitrow(0, 8), "ROM files do not exist!");
    EXPECT_FALSE(fs::exists("emu.args"));
    for (const auto& entry : fs::directory_iterator("."))
        EXPECT_NE(entry.path().filename().string().rfind("kiralo-run-", 0), 0u) << entry.path();
}

TEST_F(todaysrun, WithoutADisplayTheEmulatorIsNotStarted) {
    ::unsetenv("DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");
    int game = putgame("pacman", 'y');
    makearchive("roms/pacman.zip", {{"pacman.rom", "rom"}});
    answerwaits();
    // Taken after the game and its archive are in place, so that a difference afterwards can come
    // only from the refused run.
    std::vector<std::string> before = tree();
    rungame(game);
    EXPECT_FALSE(fs::exists("emu.args"));
    EXPECT_EQ(tree(), before);
    EXPECT_EQ(waitrow(0, 8), "The emulator has no display to draw on!");
    EXPECT_EQ(waitrow(0, 10), "Start KIRALO in a terminal of the desktop (DISPLAY or WAYLAND_DISPLAY)");
    EXPECT_EQ(waitrow(0, 12), "or on a Linux console. Nothing has been changed.");
    // The refusal comes before the terminal is given up for the emulator, so its message appears
    // on the program's own screen.
    EXPECT_EQ(screen.suspends, 0);
}

TEST_F(todaysrun, AFailedRunSaysUnderItsMessagesThatAKeyReturns) {
    int game = putgame("pacman");
    // The script ends with the number in this file; without the file it ends with 0, as in the
    // other runs here.
    put("emu.status", "6");
    screen.suspended = true;   // the console as an earlier run left it
    screen.print("earlier run's words");
    screen.suspended = false;
    answerwaits();
    rungame(game);
    // The exact match also shows that the words of the earlier run are gone and do not stand above
    // this run's message.
    EXPECT_EQ(screen.runconsole, "\nThe emulator ended with status 6. Press a key to return to the list of games.\n");
    EXPECT_EQ(waits.size(), 1u);
}

TEST_F(todaysrun, ClearingTheConfigurationTakesTheNvramFolderAndScoresTheirLeftovers) {
    int game = putgame("pacman");
    put("hi/pacman.hi", "s");
    put("hi/hiscore/pacman.hi", "left");
    // Files of another game lie in the same folders, to show that clearing goes by the game's name
    // and does not empty a folder.
    put("hi/hiscore/galaga.hi", "other");
    put("cfg/pacman.cfg", "c");
    put("nvram/pacman/ram", "r");
    put("nvram/galaga/ram", "other");
    // Two questions are answered with yes. The test below answers the second with no and keeps the
    // nvram folder, so the first stands for the scores and the second takes in the nvram.
    screen.type("yy");
    clearsettings(game);
    EXPECT_FALSE(fs::exists("hi/pacman.hi"));
    EXPECT_FALSE(fs::exists("hi/hiscore/pacman.hi"));
    EXPECT_FALSE(fs::exists("nvram/pacman"));
    EXPECT_TRUE(fs::exists("hi/hiscore/galaga.hi"));
    EXPECT_TRUE(fs::exists("nvram/galaga/ram"));
    EXPECT_FALSE(fs::exists("cfg/pacman.cfg"));
}

TEST_F(todaysrun, ClearingOnlyTheScoresKeepsTheNvram) {
    int game = putgame("pacman");
    put("hi/pacman.hi", "s");
    fs::create_directories("cfg");
    put("nvram/pacman/ram", "r");
    screen.type("yn");
    clearsettings(game);
    EXPECT_FALSE(fs::exists("hi/pacman.hi"));
    EXPECT_TRUE(fs::exists("nvram/pacman/ram"));
}

TEST_F(todaysrun, ARenameMovesTheNvramFolder) {
    // The game already has its new name when renamesettings() is called with the old and the new
    // one; only the files still carry the old name.
    int game = putgame("puckman");
    put("nvram/pacman/ram", "r");
    put("hi/hiscore/pacman.hi", "left");
    EXPECT_TRUE(renamesettings("pacman", "puckman", game));
    EXPECT_EQ(readbytes("nvram/puckman/ram"), "r");
    EXPECT_EQ(readbytes("hi/hiscore/puckman.hi"), "left");
    EXPECT_FALSE(fs::exists("nvram/pacman"));
}

}  // namespace
}  // namespace launchtest

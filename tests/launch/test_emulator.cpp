// Knowing the emulator: what today's emulator answers, what a classic one
// does with the questions, and that each program is asked only once.
#include <sys/stat.h>
#include <unistd.h>

#include "launch/emulator.h"
#include "launchfixture.h"

namespace launchtest {
namespace {

// Checks how a program's answers to -help and -showconfig decide whether it is treated as today's
// emulator or as a classic one. reademulatoranswers judges the two texts alone; knowemulator takes
// a program's path, has it asked and remembers the result for that version of the file.
// askemulatorswith puts a function in place of the real asking, and this is shared state that the
// fixture resets around its tests.
const char* const todayshelp =
    "MAME v0.251 (unknown)\n"
    "Copyright MAMEdev and contributors\n\n"
    "Usage:  mame [machine] [media] [software] [options]\n";

// Holds the forms the reader has to cope with: comment lines, a name without a value, and $HOME at
// the start of a path.
const char* const todaysconfig =
    "#\n# CORE SEARCH PATH OPTIONS\n#\n"
    "homepath                  .\n"
    "rompath                   $HOME/mame/roms;/usr/share/games/mame/roms\n"
    "snapshot_directory        $HOME/.mame/snap\n"
    "bios                      \n"
    "snapname                  %g/%i\n"
    "unevenstretch             1\n";

// getenv gives a null pointer for an unset variable, and a string must not be built from that.
std::string ownhome() {
    const char* home = std::getenv("HOME");
    return home ? home : "";
}

class emulator : public ::testing::Test {
protected:
    tempfolder scratch;
    // Members are built in the order they are declared, so the current folder is read after the
    // scratch folder has been made.
    std::string here = fs::current_path().string();
    // Reset before and after, so that a substitute set by one test cannot answer for the next.
    void SetUp() override { askemulatorswith(nullptr); }
    void TearDown() override { askemulatorswith(nullptr); }
};

TEST(emulatoranswers, todaysemulatorgivesitsversionswitchesandsettings) {
    emulatorinfo info = reademulatoranswers(todayshelp, todaysconfig, "/home/player");
    EXPECT_TRUE(info.current);
    EXPECT_EQ(info.version, "0.251");
    // bios is listed although its value is empty: the name alone makes it a known switch.
    EXPECT_EQ(info.switches, (std::set<std::string>{"homepath", "rompath", "snapshot_directory", "bios",
                                                     "snapname", "unevenstretch"}));
    // The home folder comes from the third argument and not from the environment, and the second
    // path, which has no $HOME, stays as it is.
    EXPECT_EQ(info.settings.at("rompath"), "/home/player/mame/roms;/usr/share/games/mame/roms");
    EXPECT_EQ(info.settings.at("snapshot_directory"), "/home/player/.mame/snap");
    EXPECT_EQ(info.settings.at("bios"), "");
    EXPECT_EQ(info.settings.at("snapname"), "%g/%i");
    EXPECT_EQ(info.settings.at("homepath"), ".");
}

struct answercase {
    const char* what;
    const char* help;
    const char* config;
};

TEST(emulatoranswers, anythingelseisaclassicemulator) {
    // Each row lacks something that today's emulator gives: a version on the first line of the
    // help, readable settings, or a rompath among them.
    const answercase cases[] = {
        {"the demo's stand-in", "\x1b[0m\x1b[2J\x1b[H=====\n KIRALO demo: this is the demo's STAND-IN\n",
         "\x1b[0m\x1b[2J\x1b[H=====\nStarted as ./mame in /tmp\n"},
        {"no version on the first line", "Usage: mame [options]\nMAME v0.251\n", todaysconfig},
        {"no settings", todayshelp, "Error: unknown option: -showconfig\n"},
        {"settings without a ROM path", todayshelp, "homepath .\nsnapname %g/%i\n"},
        {"nothing at all", "", ""},
    };
    for (const answercase& c : cases) {
        emulatorinfo info = reademulatoranswers(c.help, c.config, "/home/player");
        EXPECT_FALSE(info.current) << c.what;
        // The version stays empty even in the rows whose help text does name one, so a classic
        // emulator never carries half an answer.
        EXPECT_TRUE(info.version.empty()) << c.what;
        EXPECT_TRUE(info.switches.empty()) << c.what;
    }
}

TEST(emulatoranswers, homeisexpandedonlyasawholename) {
    // $HOMEx is a different name and stays, while ${HOME} is replaced. The carriage return before
    // each line end must go too, or it would become the end of the path.
    emulatorinfo info = reademulatoranswers(
        todayshelp, "rompath $HOME/r;${HOME}/s;$HOMEx\r\ncfg_directory   $HOME\r\n", "/h");
    EXPECT_EQ(info.settings.at("rompath"), "/h/r;/h/s;$HOMEx");
    EXPECT_EQ(info.settings.at("cfg_directory"), "/h");
}

TEST_F(emulator, theclassicstandinisaskedinafolderofitsownleftclean) {
    fs::path tmp = scratch.path() / "tmp";
    // With TMPDIR pointing here, a temporary folder made for the asking would lie inside it, and
    // finding it empty afterwards shows that it was removed.
    fs::create_directory(tmp);
    ::setenv("TMPDIR", tmp.c_str(), 1);
    const emulatorinfo& info = knowemulator(std::string(KIRALO_SOURCE_DIR) + "/demo/mame");
    ::unsetenv("TMPDIR");
    EXPECT_FALSE(info.current);
    EXPECT_TRUE(fs::is_empty(tmp));
    EXPECT_TRUE(fs::is_empty(scratch.path() / "tmp"));
    EXPECT_EQ(std::distance(fs::directory_iterator(scratch.path()), fs::directory_iterator()), 1);
}

TEST_F(emulator, debiansemulatoristodays) {
    ASSERT_TRUE(fs::exists("/usr/games/mame")) << "the tests need Debian's mame package";
    fs::create_directory("home");
    std::string home = here + "/home";
    // HOME is changed only while the emulator is asked, so that it finds an empty home and not the
    // user's settings.
    std::string saved = ownhome();
    ::setenv("HOME", home.c_str(), 1);
    const emulatorinfo& info = knowemulator("/usr/games/mame");
    ::setenv("HOME", saved.c_str(), 1);
    EXPECT_TRUE(info.current);
    EXPECT_FALSE(info.version.empty());
    for (const char* name : {"rompath", "samplepath", "cfg_directory", "nvram_directory", "snapshot_directory",
                             "homepath", "plugin", "resolution", "unevenstretch", "effect", "frameskip",
                             "autoframeskip", "sound", "samplerate", "waitvsync", "joystick", "mouse",
                             "flicker", "beam_width_min", "beam_width_max", "cheat", "log", "debug"})
        EXPECT_TRUE(info.switches.contains(name)) << name;
    // A switch of the classic line that today's emulator does not know; the two kinds need
    // different arguments.
    EXPECT_FALSE(info.switches.contains("tweak"));
    EXPECT_EQ(info.settings.at("rompath").find("$HOME"), std::string::npos);
}

TEST_F(emulator, eachversionofaprogramisaskedonce) {
    std::string asked = here + "/asked.txt";
    // The script notes each question in a file before it answers, which makes the number of times
    // it was started visible.
    auto write = [&](const std::string& version) {
        writescript("mame", "echo \"$1\" >> " + asked + "\ncase \"$1\" in\n-help) echo 'MAME v" + version +
                           " (test)';;\n-showconfig) echo 'rompath  roms';;\nesac");
    };
    write("0.1");
    std::string program = here + "/mame";
    EXPECT_EQ(knowemulator(program).version, "0.1");
    EXPECT_EQ(knowemulator(program).version, "0.1");
    // Two calls but one pair of questions: the second answer came from memory.
    EXPECT_EQ(readbytes(asked), "-help\n-showconfig\n");
    // The new version text is one character longer, so the file's size differs even if both were
    // written within the same moment.
    write("0.22");   // another size: another program
    EXPECT_EQ(knowemulator(program).version, "0.22");
    EXPECT_EQ(readbytes(asked), "-help\n-showconfig\n-help\n-showconfig\n");
}

TEST_F(emulator, testscansupplytheanswer) {
    int calls = 0;
    // The function is given the program's path and its answer is used as it is, so no program has
    // to exist there.
    askemulatorswith([&](const std::string& path) {
        ++calls;
        emulatorinfo info;
        info.current = path == "/somewhere/mame";
        return info;
    });
    EXPECT_TRUE(knowemulator("/somewhere/mame").current);
    EXPECT_FALSE(knowemulator("/somewhere/else").current);
    // One call for each path: what is known of one program is not used for the other.
    EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace launchtest

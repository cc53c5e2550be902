// The real program on a real terminal (tmux, 80x25) when the world around
// it misbehaves: an emulator that leaves the terminal raw or coloured, that
// crashes, that floods the terminal, a terminal resized while a game runs,
// a settings folder gone when clearing, and the program itself ended by a
// signal while a dialog is open or while the emulator lists its games.
#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "support/gamedata.h"
#include "support/tempfolder.h"
#include "support/tmuxsession.h"
#include "support/waituntil.h"

namespace {

namespace fs = std::filesystem;
using gamedata::gameentry;

// Rescanning off: every game is available without a roms folder.
constexpr const char* settings = "0y0n01";

const std::vector<gameentry> games = {
    {"galaga", "Galaga"}, {"pacman", "Pac-Man"}, {"xevious", "Xevious"}, {"zaxxon", "Zaxxon"}};

// What a pane shows, cell by cell: each cell's character, colours and
// attributes; the foreground and boldness of a blank are not seen and are
// left out. Rows of the pane from the top, cells from the left.
using appearance = std::vector<std::vector<std::string>>;

appearance appearanceof(const std::string& coloured) {
    appearance rows;
    for (const std::vector<cellstyle>& line : cellstyles(coloured)) {
        std::vector<std::string> cells;
        for (const cellstyle& c : line) {
            bool blank = c.character == " ";
            cells.push_back(c.character + "/" + (blank ? "" : std::to_string(c.fg)) + "/" + std::to_string(c.bg) +
                            "/" + (c.bold && !blank ? "b" : "") + (c.blink ? "k" : ""));
        }
        // A row ends where its last shown cell ends; default blanks after it.
        while (!cells.empty() && cells.back() == " ///-1/") cells.pop_back();
        rows.push_back(cells);
    }
    while (!rows.empty() && rows.back().empty()) rows.pop_back();
    return rows;
}

class terminalfaults : public ::testing::Test {
protected:
    // The database, and an emulator stand-in "mame" running the script.
    void SetUp() override { writebytes(ini(), gamedata::inifile(games, settings)); }

    fs::path ini() { return s.folder() / "kiralo.ini"; }

    void emulator(const std::string& script) {
        fs::path file = s.folder() / "mame";
        writebytes(file, "#!/bin/sh\n" + script);
        fs::permissions(file, fs::perms::owner_all);
    }

    // Starts the program and keeps the main screen as it first stands.
    void startandremember() {
        s.start();
        ASSERT_TRUE(s.waitfor("Zaxxon")) << s.screentext();
        ASSERT_TRUE(s.waitfor("Galaga")) << s.screentext();
        mainscreen = appearanceof(s.settledscreen());
        ASSERT_EQ(mainscreen.size(), 25u);
    }

    bool showsmainscreen() { return appearanceof(s.colouredscreen()) == mainscreen; }
    bool mainscreenback(int milliseconds = 10000) {
        return waituntil([&] { return showsmainscreen(); }, milliseconds);
    }

    // Keys still work: Down moves the bar off the main screen as it was,
    // Up brings it back, Escape ends normally and the terminal is as before.
    void keysworkandendisclean() {
        s.press("Down");
        EXPECT_TRUE(waituntil([&] { return !showsmainscreen(); }, 5000));
        s.press("Up");
        EXPECT_TRUE(mainscreenback(5000)) << s.screentext();
        s.press("Escape");
        EXPECT_EQ(s.waitforexit(), 0);
        EXPECT_EQ(s.pane("#{alternate_on}"), "0");
        EXPECT_EQ(s.pane("#{cursor_flag}"), "1");
        EXPECT_EQ(s.modesafter(), s.modesbefore());
    }

    bool exists(const char* file) { return fs::exists(s.folder() / file); }

    tmuxsession s;
    appearance mainscreen;
};

// The emulator switches the terminal to raw mode without echo, leaves a red
// background and the cursor hidden, and ends normally.
TEST_F(terminalfaults, AnEmulatorLeavingTheTerminalRawAndColouredLeavesNoTrace) {
    emulator("stty raw -echo\nprintf '\\033[41m\\033[?25lleft in red'\ntouch emu.done\n");
    startandremember();
    s.press("Enter");
    ASSERT_TRUE(waituntil([&] { return exists("emu.done"); }, 5000));
    EXPECT_TRUE(mainscreenback()) << s.screentext();
    EXPECT_EQ(s.pane("#{alternate_on}"), "1");
    keysworkandendisclean();
}

// Killed by a signal: its last words stay on the screen until a key.
TEST_F(terminalfaults, AnEmulatorKilledByASignalLeavesItsMessagesUntilAKey) {
    emulator("echo 'emulator about to crash'\ntouch emu.done\nkill -SEGV $$\n");
    startandremember();
    s.press("Enter");
    ASSERT_TRUE(waituntil([&] { return exists("emu.done"); }, 5000));
    ASSERT_TRUE(s.waitfor("emulator about to crash")) << s.screentext();
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    EXPECT_NE(s.screentext().find("emulator about to crash"), std::string::npos) << s.screentext();
    s.type(" ");
    EXPECT_TRUE(mainscreenback()) << s.screentext();
    keysworkandendisclean();
}

// Five megabytes on the terminal: the program neither hangs nor loses its
// screen.
TEST_F(terminalfaults, AnEmulatorWritingATorrentOfOutputDoesNotHangTheProgram) {
    emulator("head -c 5000000 /dev/zero | tr '\\0' 'x'\ntouch emu.done\n");
    startandremember();
    s.press("Enter");
    ASSERT_TRUE(waituntil([&] { return exists("emu.done"); }, 120000));
    EXPECT_TRUE(mainscreenback(60000)) << s.screentext();
    keysworkandendisclean();
}

// The terminal shrinks while the game runs: after the run the program asks
// for a larger one; given back its size, the main screen is whole again.
TEST_F(terminalfaults, ATerminalResizedDuringARunGetsTheWholeScreenBack) {
    emulator("touch emu.started\nwhile [ ! -f emu.go ]; do sleep 0.05; done\n");
    startandremember();
    s.press("Enter");
    ASSERT_TRUE(waituntil([&] { return exists("emu.started"); }, 5000));
    s.resize(70, 20);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    writebytes(s.folder() / "emu.go", "");
    EXPECT_TRUE(s.waitfor("KIRALO needs a terminal of at least 80x24")) << s.screentext();
    s.resize(80, 25);
    EXPECT_TRUE(mainscreenback()) << s.screentext();
    keysworkandendisclean();
}

// A terminal that grows during the run shows the main screen whole in its
// top left corner.
TEST_F(terminalfaults, ATerminalGrownDuringARunShowsTheWholeMainScreenInItsMiddle) {
    emulator("touch emu.started\nwhile [ ! -f emu.go ]; do sleep 0.05; done\n");
    startandremember();
    s.press("Enter");
    ASSERT_TRUE(waituntil([&] { return exists("emu.started"); }, 5000));
    s.resize(100, 31);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    writebytes(s.folder() / "emu.go", "");
    // The same cells, ten columns and three rows in.
    auto middle = [&] {
        appearance shown = appearanceof(s.colouredscreen()), window;
        for (std::size_t row = 3; row < 28; ++row) {
            std::vector<std::string> cells;
            if (row < shown.size() && shown[row].size() > 10) cells.assign(shown[row].begin() + 10, shown[row].end());
            if (cells.size() > 80) cells.resize(80);
            while (!cells.empty() && cells.back() == " ///-1/") cells.pop_back();
            window.push_back(cells);
        }
        return window;
    };
    EXPECT_TRUE(waituntil([&] { return middle() == mainscreen; }, 10000)) << s.screentext();
    s.press("Escape");
    EXPECT_EQ(s.waitforexit(), 0);
    EXPECT_EQ(s.modesafter(), s.modesbefore());
}

struct missingfolder {
    const char* folder;   // the one that is missing
    const char* answers;  // to the two questions
};

class clearingwithout : public terminalfaults, public ::testing::WithParamInterface<missingfolder> {};

// Clearing the high scores without hi, or the configuration without cfg:
// the error screen, then the abnormal end with status 1 on a terminal as
// it was before the start.
TEST_P(clearingwithout, AStoreFolderShowsTheErrorThenEndsAbnormally) {
    fs::create_directory(s.folder() / (std::string(GetParam().folder) == "hi" ? "cfg" : "hi"));
    std::string before = readbytes(ini());
    startandremember();
    s.press("F4");
    ASSERT_TRUE(s.waitfor("Clear Settings")) << s.screentext();
    s.type(GetParam().answers);
    ASSERT_TRUE(s.waitfor("Failed to change to game/settings directory!")) << s.screentext();
    EXPECT_TRUE(s.waitfor("Check directory exists!"));
    EXPECT_TRUE(s.waitfor("KIRALO is exiting to DOS"));
    EXPECT_FALSE(s.waitforexit(300).has_value());
    s.type(" ");
    EXPECT_EQ(s.waitforexit(), 1);
    EXPECT_TRUE(s.waitfor("WARNING! KIRALO exited abnormally")) << s.screentext();
    EXPECT_EQ(s.pane("#{alternate_on}"), "0");
    EXPECT_EQ(s.pane("#{cursor_flag}"), "1");
    EXPECT_EQ(s.modesafter(), s.modesbefore());
    EXPECT_EQ(readbytes(ini()), before);
}

INSTANTIATE_TEST_SUITE_P(folders, clearingwithout,
                         ::testing::Values(missingfolder{"hi", "y"}, missingfolder{"cfg", "ny"}),
                         [](const auto& info) { return std::string(info.param.folder); });

// TERM while the emulator lists its games for auto-add: the listing is
// ended, the lists made so far are removed, and the terminal is as it was.
TEST_F(terminalfaults, TermWhileTheEmulatorListsItsGamesLeavesNothingBehind) {
    emulator("case \"$1\" in\n"
             "-listclones) echo 'Name: Clone of:' ;;\n"
             "-listfull) echo 'Name: Description:'; echo $$ > list.pid; while :; do sleep 0.05; done ;;\n"
             "esac\n");
    startandremember();
    s.press("F2");
    ASSERT_TRUE(s.waitfor("PRESS ESCAPE TO CONTINUE")) << s.screentext();
    s.press("Escape");
    ASSERT_TRUE(s.waitfor("Sure you want to do it?")) << s.screentext();
    s.type("y");
    fs::path pidfile = s.folder() / "list.pid";
    ASSERT_TRUE(waituntil([&] { return fs::exists(pidfile) && fs::file_size(pidfile) > 0; }, 10000))
        << s.screentext();
    pid_t listing = std::stoi(readbytes(pidfile));
    int pid = s.programpid();
    ASSERT_GT(pid, 0);
    ::kill(pid, SIGTERM);
    EXPECT_EQ(s.waitforexit(), 128 + SIGTERM);
    bool listinggone = waituntil([&] { return ::kill(listing, 0) != 0; }, 3000);
    if (!listinggone) ::kill(listing, SIGKILL);
    EXPECT_TRUE(listinggone) << "the listing program still runs";
    EXPECT_EQ(s.pane("#{alternate_on}"), "0");
    EXPECT_EQ(s.modesafter(), s.modesbefore());
    std::vector<std::string> entries;
    for (const auto& e : fs::directory_iterator(s.folder())) entries.push_back(e.path().filename().string());
    std::sort(entries.begin(), entries.end());
    EXPECT_EQ(entries, (std::vector<std::string>{"kiralo.ini", "kirini.bak", "list.pid", "mame"}));
}

// TERM while auto-add asks about a game it found: the lists it made are
// removed with the program (an older list of clones would stay, but none
// was there), and the terminal is as it was.
TEST_F(terminalfaults, TermWhileAutoAddAsksAboutAGameLeavesNoList) {
    emulator("case \"$1\" in\n"
             "-listclones) echo 'Name: Clone of:' ;;\n"
             "-listfull) echo 'Name: Description:'; echo 'galaxian \"Galaxian\"' ;;\n"
             "esac\n");
    startandremember();
    s.press("F2");
    ASSERT_TRUE(s.waitfor("PRESS ESCAPE TO CONTINUE")) << s.screentext();
    // Confirm every game found, and add games without their ROMs.
    s.press("Left");
    s.press("Down");
    s.press("Down");
    s.press("Left");
    s.press("Escape");
    ASSERT_TRUE(s.waitfor("Sure you want to do it?")) << s.screentext();
    s.type("y");
    ASSERT_TRUE(s.waitfor("Do you want to add it? (Y/N)")) << s.screentext();
    ASSERT_TRUE(fs::exists(s.folder() / "mamelist.kir"));
    int pid = s.programpid();
    ASSERT_GT(pid, 0);
    ::kill(pid, SIGTERM);
    EXPECT_EQ(s.waitforexit(), 128 + SIGTERM);
    EXPECT_EQ(s.pane("#{alternate_on}"), "0");
    EXPECT_EQ(s.modesafter(), s.modesbefore());
    std::vector<std::string> entries;
    for (const auto& e : fs::directory_iterator(s.folder())) entries.push_back(e.path().filename().string());
    std::sort(entries.begin(), entries.end());
    EXPECT_EQ(entries, (std::vector<std::string>{"kiralo.ini", "kirini.bak", "mame"}));
}

struct opendialog {
    const char* name;
    const char* key;         // opens it
    const char* title;       // stands on the screen once it is open
    const char* typed;       // typed into it before the signal
};

struct signalcase {
    int signal;
    opendialog dialog;
};

class signalindialog : public terminalfaults, public ::testing::WithParamInterface<signalcase> {};

// TERM or HUP while a dialog is open, with changes typed but not saved:
// the terminal as it was, the database file byte for byte the same, and no
// stray file beside it.
TEST_P(signalindialog, RestoresTheTerminalAndLeavesTheDatabaseAsItWas) {
    const std::string before = readbytes(ini());
    startandremember();
    s.press(GetParam().dialog.key);
    ASSERT_TRUE(s.waitfor(GetParam().dialog.title)) << s.screentext();
    s.type(GetParam().dialog.typed);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    int pid = s.programpid();
    ASSERT_GT(pid, 0);
    std::system(("kill -" + std::to_string(GetParam().signal) + " " + std::to_string(pid)).c_str());
    EXPECT_EQ(s.waitforexit(), 128 + GetParam().signal);
    EXPECT_EQ(s.pane("#{alternate_on}"), "0");
    EXPECT_EQ(s.pane("#{cursor_flag}"), "1");
    EXPECT_EQ(s.modesafter(), s.modesbefore());
    EXPECT_EQ(readbytes(ini()), before);
    std::vector<std::string> entries;
    for (const auto& e : fs::directory_iterator(s.folder())) entries.push_back(e.path().filename().string());
    std::sort(entries.begin(), entries.end());
    EXPECT_EQ(entries, (std::vector<std::string>{"kiralo.ini", "kirini.bak"}));
}

const opendialog dialogs[] = {
    {"add", "IC", "Add New Game", "newgame"},
    {"edit", "End", "Edit Game", "x"},
    {"frontend", "F7", "KIRALO OPTIONS", ""},
};

std::vector<signalcase> signalcases() {
    std::vector<signalcase> cases;
    for (int sig : {15, 1})
        for (const opendialog& d : dialogs) cases.push_back({sig, d});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(dialogs, signalindialog, ::testing::ValuesIn(signalcases()), [](const auto& info) {
    return std::string(info.param.signal == 15 ? "TERM_" : "HUP_") + info.param.dialog.name;
});

}  // namespace

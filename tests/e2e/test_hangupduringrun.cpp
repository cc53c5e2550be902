// The terminal goes away (HUP) or the system asks the program to end
// (TERM) while a game runs on a real terminal: the emulator is ended too,
// its new score goes into the store, the working folder goes, and KIRALO
// ends by the signal with the terminal restored.
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <thread>

#include "support/gamedata.h"
#include "support/tempfolder.h"
#include "support/tmuxsession.h"

namespace {

namespace fs = std::filesystem;

// The member, made in a folder of its own, packed alone into the archive.
void zipped(const fs::path& archive, const std::string& member, const std::string& bytes) {
    fs::path scratch = archive.parent_path() / "_z";
    fs::create_directories(scratch);
    writebytes(scratch / member, bytes);
    std::string zip = "cd '" + scratch.string() + "' && zip -q '" + archive.string() + "' '" + member + "'";
    EXPECT_EQ(std::system(zip.c_str()), 0) << zip;
    fs::remove_all(scratch);
}

// Pac-Man, packed in roms/pacman.zip, with "old scores" in hi/hi.zip.
void pacmanwithstoredscore(const fs::path& main, const gamedata::gameentry& pacman) {
    writebytes(main / "kiralo.ini", gamedata::inifile({pacman}, "0y0n01"));
    fs::create_directories(main / "roms");
    fs::create_directories(main / "hi");
    zipped(main / "roms/pacman.zip", "pacman.rom", "rom");
    zipped(main / "hi/hi.zip", "pacman.hi", "old scores");
}

// An emulator of the classic kind (it answers no questions) that runs the
// shell lines given for a game.
void classicemulator(const fs::path& main, const std::string& lines) {
    writebytes(main / "mame", "#!/bin/sh\ncase \"$1\" in -*) exit 0;; esac\n" + lines);
    fs::permissions(main / "mame", fs::perms::owner_all);
}

// TERM to the program while it waits for a key: it ends, by the signal.
void endbyterm(tmuxsession& s) {
    int program = s.programpid();
    ASSERT_GT(program, 0);
    ASSERT_EQ(::kill(program, SIGTERM), 0);
    std::optional<int> status = s.waitforexit(10000);
    ASSERT_TRUE(status) << "KIRALO still waits";
    EXPECT_EQ(*status, 128 + SIGTERM);
}

// Pac-Man's score as hi/hi.zip holds it.
std::string storedscore(const fs::path& main) {
    fs::create_directories(main / "_l");
    std::string list = "cd '" + (main / "_l").string() + "' && unzip -q ../hi/hi.zip";
    if (std::system(list.c_str()) != 0) return "(hi/hi.zip cannot be unpacked)";
    return readbytes(main / "_l/pacman.hi");
}

class hangupduringrun : public ::testing::TestWithParam<int> {};

TEST_P(hangupduringrun, EndsTheEmulatorStoresTheScoreAndCleansUp) {
    tmuxsession s;
    const fs::path& main = s.folder();
    gamedata::gameentry pacman{"pacman", "Pac-Man"};
    pacman.codes[3] = 'y';  // PKZIP
    pacmanwithstoredscore(main, pacman);
    // It takes no notice of TERM.
    classicemulator(main, "trap '' TERM\necho 'new scores' > hi/\"$1\".hi\necho $$ > emu.pid\n"
                          "while :; do sleep 0.05; done\n");
    s.start(KIRALO_BINARY, {}, {"PATH=/usr/bin:/bin"});
    ASSERT_TRUE(s.waitfor("Pac-Man")) << s.screentext();
    s.press("Enter");
    ASSERT_TRUE(waitforfile(main / "emu.pid", 10000)) << s.screentext();
    int emulator = std::stoi(readbytes(main / "emu.pid"));
    int program = s.programpid();
    ASSERT_GT(program, 0);
    ASSERT_EQ(::kill(program, GetParam()), 0);
    std::optional<int> status = s.waitforexit(10000);
    if (!status) ::kill(emulator, SIGKILL);
    ASSERT_TRUE(status) << "KIRALO still runs";
    EXPECT_EQ(*status, 128 + GetParam());
    EXPECT_NE(::kill(emulator, 0), 0) << "the emulator still runs";
    EXPECT_FALSE(fs::exists(main / "pacman"));
    EXPECT_FALSE(fs::exists(main / "hi/pacman.hi"));
    EXPECT_EQ(storedscore(main), "new scores\n");
    EXPECT_EQ(s.modesafter(), s.modesbefore());
    // The run is counted with what it ran before the program ended.
    std::string own = fs::exists(main / "kiralo.own") ? readbytes(main / "kiralo.own") : "";
    EXPECT_TRUE(std::regex_search(own, std::regex("\npacman +- 1 \\d+ \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\n"))) << own;
}

INSTANTIATE_TEST_SUITE_P(signals, hangupduringrun, ::testing::Values(SIGTERM, SIGHUP),
                         [](const auto& info) { return std::string(info.param == SIGTERM ? "term" : "hup"); });


// TERM while the emulator's error messages wait for a key.
TEST(endduringerrorwait, TermEndsTheWaitAndEverythingIsPutBack) {
    tmuxsession s;
    const fs::path& main = s.folder();
    gamedata::gameentry pacman{"pacman", "Pac-Man"};
    pacman.codes[3] = 'y';
    pacmanwithstoredscore(main, pacman);
    classicemulator(main, "echo 'new scores' > hi/\"$1\".hi\necho 'the emulator failed'\nexit 1\n");
    s.start(KIRALO_BINARY, {}, {"PATH=/usr/bin:/bin"});
    ASSERT_TRUE(s.waitfor("Pac-Man")) << s.screentext();
    s.press("Enter");
    ASSERT_TRUE(s.waitfor("the emulator failed")) << s.screentext();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ASSERT_NO_FATAL_FAILURE(endbyterm(s));
    EXPECT_FALSE(fs::exists(main / "pacman"));
    EXPECT_FALSE(fs::exists(main / "hi/pacman.hi"));
    EXPECT_EQ(storedscore(main), "new scores\n");
}

// TERM while a message of the run waits for a key before the emulator has
// started: the emulator never starts, and the working folder goes.
TEST(endduringerrorwait, TermBeforeTheEmulatorEndsTheWaitAndTheFolderGoes) {
    tmuxsession s;
    const fs::path& main = s.folder();
    gamedata::gameentry pacman{"pacman", "Pac-Man"};
    pacman.codes[3] = 'y';
    pacman.codes[2] = '1';  // a sound card: the missing samples are reported
    pacman.sample = "pacsnd";
    writebytes(main / "kiralo.ini", gamedata::inifile({pacman}, "0y0n01"));
    fs::create_directories(main / "roms");
    zipped(main / "roms/pacman.zip", "pacman.rom", "rom");
    classicemulator(main, "echo ran > emu.ran\n");
    s.start(KIRALO_BINARY, {}, {"PATH=/usr/bin:/bin"});
    ASSERT_TRUE(s.waitfor("Pac-Man")) << s.screentext();
    s.press("Enter");
    ASSERT_TRUE(s.waitfor("Sample files do not exist!")) << s.screentext();
    ASSERT_TRUE(fs::exists(main / "pacman"));
    ASSERT_NO_FATAL_FAILURE(endbyterm(s));
    EXPECT_FALSE(fs::exists(main / "emu.ran"));
    EXPECT_FALSE(fs::exists(main / "kiralo.own"));  // no run, no play
    EXPECT_FALSE(fs::exists(main / "pacman"));
    EXPECT_TRUE(fs::exists(main / "roms/pacman.zip"));
}

}  // namespace

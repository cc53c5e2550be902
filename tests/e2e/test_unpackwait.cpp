// A long unpacking on a real terminal: "Please Wait" names the archive,
// and Escape stops it at once; the list comes back and nothing is left.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "support/gamedata.h"
#include "support/tempfolder.h"
#include "support/tmuxsession.h"

namespace {

namespace fs = std::filesystem;

TEST(unpackwait, PleaseWaitNamesTheArchiveAndEscapeStopsIt) {
    tmuxsession s;
    const fs::path& main = s.folder();
    gamedata::gameentry pacman{"pacman", "Pac-Man"};
    pacman.codes[3] = 'y';  // PKZIP
    writebytes(main / "kiralo.ini", gamedata::inifile({pacman}, "0y0n01"));
    fs::create_directories(main / "roms");
    // A gigabyte of zeros packs into a small archive but takes a while to unpack in full, which
    // leaves time to see the box and press Escape. The raw file is removed, so the set exists only
    // inside the archive.
    std::string make = "cd '" + main.string() +
                       "' && head -c 1024M /dev/zero > pacman.rom && zip -q -1 roms/pacman.zip pacman.rom && rm pacman.rom";
    ASSERT_EQ(std::system(make.c_str()), 0);
    // The script plays the emulator: a first argument starting with a dash just gets exit code 0,
    // any other leaves emu.ran in the working folder. That file's absence later shows that the
    // stopped unpacking did not go on to start the game.
    writebytes(main / "mame", "#!/bin/sh\ncase \"$1\" in -*) exit 0;; esac\necho ran > emu.ran\n");
    fs::permissions(main / "mame", fs::perms::owner_all);
    s.start(KIRALO_BINARY, {}, {"PATH=/usr/bin:/bin"});
    ASSERT_TRUE(s.waitfor("Pac-Man")) << s.screentext();
    s.press("Enter");
    ASSERT_TRUE(s.waitfor("Please Wait")) << s.screentext();
    EXPECT_NE(s.screentext().find("Unpacking ..\\roms\\pacman.zip"), std::string::npos) << s.screentext();
    EXPECT_NE(s.screentext().find("Press Escape to stop."), std::string::npos) << s.screentext();
    // The clock starts before the key is sent, so the one second covers its delivery too.
    auto pressed = std::chrono::steady_clock::now();
    s.press("Escape");
    ASSERT_TRUE(s.waitfor("Pac-Man")) << s.screentext();
    EXPECT_LT(std::chrono::steady_clock::now() - pressed, std::chrono::seconds(1));
    EXPECT_FALSE(fs::exists(main / "pacman"));
    EXPECT_FALSE(fs::exists(main / "emu.ran"));
    s.press("Escape");
    EXPECT_EQ(s.waitforexit(), 0);
}

}  // namespace

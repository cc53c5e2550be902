// Ctrl+R in the real program on a terminal (tmux): the box while a slow
// stand-in of today's emulator checks, Escape keeping what it learnt, the
// bad set drawn in its own colour, the scratch file gone.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "support/gamedata.h"
#include "support/tempfolder.h"
#include "support/tmuxsession.h"

namespace {

namespace fs = std::filesystem;

// Answers as today's emulator does; its check names two sets, then takes
// its time.
const char* const standin = R"sh(#!/bin/sh
case "$1" in
-help) echo "MAME v0.251 (stand-in)"; exit 0;;
-showconfig) echo "rompath                   roms"; exit 0;;
esac
echo "romset aaa is good"
echo "bbb         : bbb.1 (16 bytes) - NOT FOUND"
echo "romset bbb is bad"
sleep 30
echo "romset ccc is good"
)sh";

int rowof(tmuxsession& s, const std::string& text) {
    std::vector<std::string> rows = s.screen();
    for (std::size_t row = 0; row < rows.size(); ++row)
        if (rows[row].find(text) != std::string::npos) return static_cast<int>(row);
    return -1;
}

TEST(romcheck, CtrlRShowsTheBoxAndEscapeKeepsWhatWasLearnt) {
    tmuxsession s;
    fs::path emulator = s.folder() / "mame";
    writebytes(emulator, standin);
    ::chmod(emulator.c_str(), 0755);
    fs::create_directories(s.folder() / "roms");
    writebytes(s.folder() / "roms" / "aaa.zip", "a");
    writebytes(s.folder() / "roms" / "bbb.zip", "b");
    writebytes(s.folder() / "roms" / "ccc.zip", "c");
    // Rescanning on: all three are there.
    writebytes(s.folder() / "kiralo.ini",
               gamedata::inifile({{"aaa", "Alpha", "!none", "mame"}, {"bbb", "Bravo", "!none", "mame"},
                                  {"ccc", "Charlie", "!none", "mame"}},
                                 "0y0n11"));
    s.start();
    ASSERT_TRUE(s.waitfor("0001/0003")) << s.screentext();
    int alpha = rowof(s, "Alpha"), bravo = rowof(s, "Bravo"), charlie = rowof(s, "Charlie");
    int column = static_cast<int>(s.screen()[charlie].find("Charlie"));
    int before = s.style(column, charlie).fg;
    EXPECT_EQ(s.style(column, bravo).fg, before);

    s.press("C-r");
    ASSERT_TRUE(s.waitfor("Checking the ROM sets")) << s.screentext();
    ASSERT_TRUE(s.waitfor("Good 1   Best available 0   Bad 1")) << s.screentext();
    EXPECT_TRUE(s.waitfor("bbb")) << s.screentext();
    EXPECT_TRUE(s.waitfor("ESC - Stop")) << s.screentext();
    EXPECT_TRUE(fs::exists(s.folder() / "verify.kir"));
    s.press("Escape");
    ASSERT_TRUE(s.waitgone("Checking the ROM sets", 5000)) << s.screentext();
    ASSERT_TRUE(s.waitfor("Charlie")) << s.screentext();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // Bravo is bad: a colour of its own; Alpha good and Charlie not reached
    // look as before.
    EXPECT_NE(s.style(column, bravo).fg, before) << s.colouredscreen();
    EXPECT_EQ(s.style(column, charlie).fg, before) << s.colouredscreen();
    s.press("Down");
    s.press("Down");
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(s.style(column, alpha).fg, before) << s.colouredscreen();
    EXPECT_FALSE(fs::exists(s.folder() / "verify.kir"));
    s.press("Escape");
    EXPECT_TRUE(s.waitforexit().has_value());
}

}  // namespace

/*
 * Checks what start-up does with the database file and its backup: copying the bytes, reading the
 * file, and asking the user when it is missing. Keys are queued in a fake terminal before the
 * call, and the printed text is then compared whole, so wording and line breaks count. Where the
 * program would end, platform::processexit is thrown, and the tests catch it to read the status.
 * File names are relative, so the tests work in the current folder.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "db/gamedb.h"
#include "db/inifile.h"
#include "main/startup.h"
#include "support/fakes.h"
#include "support/gamedata.h"
#include "support/otheruser.h"
#include "support/tempfolder.h"
#include "version.h"

namespace {

namespace fs = std::filesystem;

const char* const missingprompt =
    "\n\nCan't open KIRALO.INI! File is missing or broken....\n"
    "\nOptions :\n  (C)reate a New File\n  (E)xit back to DOS\n\n";

class startup : public ::testing::Test {
protected:
    // Gives the status carried by processexit, or -1 when the prompt returns normally, so a plain
    // return cannot pass for an exit with status 1. Keys must be queued before the call.
    int exitstatus() {
        try {
            missingfileprompt();
        } catch (const platform::processexit& e) {
            return e.status;
        }
        return -1;
    }
    tempfolder folder;
    platform::faketerminal terminal;
};

TEST_F(startup, BackupIsAByteCopy) {
    std::string bytes;
    // Byte values 0 to 255 three times over, 768 bytes in all, so a copy that stopped at a zero
    // byte or converted line ends would show.
    for (int i = 0; i < 3 * 256; ++i) bytes += static_cast<char>(i);
    writebytes("kiralo.ini", bytes);
    writebytes("kirini.bak", "an older, longer backup that must go entirely");
    backupini(readbytes("kiralo.ini"), "kirini.bak");
    EXPECT_EQ(readbytes("kirini.bak"), bytes);
    EXPECT_EQ(readbytes("kiralo.ini"), bytes);
}

// A backup that already holds the bytes is left as it is; one that
// differs only in a byte, however old, is replaced.
TEST_F(startup, ABackupAlreadyHoldingTheCopyIsLeftAsItIs) {
    writebytes("kiralo.ini", "the database");
    writebytes("kirini.bak", "the database");
    // With the time set a day back, a rewrite shows as a changed time. Otherwise one within the
    // clock's resolution could go unnoticed.
    const fs::file_time_type old = fs::last_write_time("kirini.bak") - std::chrono::hours(24);
    fs::last_write_time("kirini.bak", old);
    backupini("the database", "kirini.bak");
    EXPECT_EQ(fs::last_write_time("kirini.bak"), old);
    // The length is the same and only the last letter differs, so comparing sizes would not be
    // enough.
    backupini("the databasE", "kirini.bak");
    EXPECT_EQ(readbytes("kirini.bak"), "the databasE");
    EXPECT_NE(fs::last_write_time("kirini.bak"), old);
}

// A save after the start-up's backup: the backup keeps the file as it
// was, the file gets the save.
TEST_F(startup, ASaveAfterTheBackupLeavesTheBackupAsTheFileWas) {
    resetgamedb();
    gamedata::fillgamedb(gamedata::generategames(3000, 5));
    ASSERT_TRUE(writeini());
    const std::string before = readbytes("kiralo.ini");
    writebytes("kirini.bak", "older");
    backupini(before, "kirini.bak");
    setfield(gamedb.records[0].title, "Changed");
    ASSERT_TRUE(writeini());
    EXPECT_EQ(readbytes("kirini.bak"), before);
    EXPECT_NE(readbytes("kiralo.ini"), before);
    EXPECT_NE(readbytes("kiralo.ini").find("Changed"), std::string::npos);
}

TEST_F(startup, AnExistingFileIsReadWithoutAPrompt) {
    writebytes("kiralo.ini", "the database\r\n");
    EXPECT_EQ(readdatabase(), "the database\r\n");
    EXPECT_EQ(terminal.printed, "");
}

TEST_F(startup, CreateMakesAnEmptyFile) {
    // Up, F2, x and Enter choose nothing; only the c after them does. The prompt is expected once
    // and no key may be left, so those four are read and dropped without printing it again.
    terminal.press(platform::scan::up);
    terminal.press(platform::scan::f2);
    terminal.type("x\rc");
    EXPECT_EQ(missingfileprompt(), "");
    EXPECT_EQ(terminal.printed, missingprompt);
    EXPECT_TRUE(fs::exists("kiralo.ini"));
    EXPECT_EQ(fs::file_size("kiralo.ini"), 0u);
    EXPECT_EQ(terminal.keysleft(), 0u);
}

TEST_F(startup, ExitEndsWithStatus1) {
    for (const char* key : {"e", "E"}) {
        // Both passes share one terminal, so the first pass's text must go before the second is
        // compared.
        terminal.printed.clear();
        terminal.press(platform::scan::down);
        terminal.type(key);
        EXPECT_EQ(exitstatus(), 1);
        EXPECT_EQ(terminal.printed, std::string(missingprompt) + "\n\nOkay, exiting. Please read documentation.\n\n");
        EXPECT_FALSE(fs::exists("kiralo.ini"));
    }
}

TEST_F(startup, AFileThatCannotBeCreatedEndsWithStatus1) {
    // Following the link finds no file, so the prompt appears, but creating one through it fails
    // because the target's folder does not exist.
    fs::create_symlink("no/such/folder/kiralo.ini", "kiralo.ini");
    terminal.type("C");
    EXPECT_EQ(exitstatus(), 1);
    EXPECT_EQ(terminal.printed, std::string(missingprompt) +
                                    "\n\nFailed to create a new file. KIRALO.INI is a link to a file that does "
                                    "not exist!\n\n");
    EXPECT_TRUE(fs::is_symlink("kiralo.ini"));
}

// The folder, not the disk, stands in the way.
TEST_F(startup, CreateInAFolderThatMayNotBeWrittenToSaysSo) {
    otheruser::openfolder(false);
    // The function captures nothing, so it makes its own terminal and reports through its result:
    // 0 for the right status and text, 1 for a wrong one, 2 if the prompt returned.
    int result = otheruser::run([] {
        platform::faketerminal screen;
        screen.type("c");
        try {
            missingfileprompt();
        } catch (const platform::processexit& e) {
            bool said = screen.printed == std::string(missingprompt) +
                                              "\n\nFailed to create a new file. This folder may not be written "
                                              "to!\n\n";
            return e.status == 1 && said ? 0 : 1;
        }
        return 2;
    });
    EXPECT_EQ(result, 0);
    EXPECT_FALSE(fs::exists("kiralo.ini"));
}

TEST_F(startup, AFolderNamedLikeTheDatabaseIsMissingAndStays) {
    // The name is taken, but not by a file that can be read. The file inside shows that the folder
    // is neither replaced nor emptied.
    fs::create_directory("kiralo.ini");
    writebytes("kiralo.ini/keep", "kept");
    terminal.type("c");
    EXPECT_EQ(exitstatus(), 1);
    EXPECT_EQ(terminal.printed,
              std::string(missingprompt) + "\n\nFailed to create a new file. KIRALO.INI is there but cannot be read!\n\n");
    EXPECT_EQ(readbytes("kiralo.ini/keep"), "kept");
}

TEST(closinglines, NameTheProgramAndItsVersionThenFiveLines) {
    std::string text = closinglines;
    std::vector<std::string> lines;
    // Splits at each line break and keeps empty lines: "a\n\nb\n" gives "a", "" and "b". Text
    // after the last break would not be counted.
    for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        lines.push_back(text.substr(start, end - start));
    }
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_NE(lines[0].find("KIRALO"), std::string::npos);
    EXPECT_NE(lines[0].find("KIRALO version " KIRALO_VERSION " - "), std::string::npos);
    for (int i : {1, 2, 4, 6, 7}) EXPECT_FALSE(lines[i].empty()) << i;
    for (int i : {3, 5, 8}) EXPECT_TRUE(lines[i].empty()) << i;
    EXPECT_NE(text.find("the KIRALO developers"), std::string::npos);
}

}  // namespace

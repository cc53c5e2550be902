// DOS paths: separators, letter case of existing components, the letters
// given for new ones, ".", "..", empty and trailing separators.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/system/files.h"
#include "support/tempfolder.h"

namespace fs = std::filesystem;

namespace {

// A path as the program gives it and the system path it must become.
struct pathcase {
    const char* dos;
    const char* native;
};

class dospath : public ::testing::Test {
protected:
    // The names are relative, so they land in the scratch folder, which is built before SetUp
    // runs. "Case" and "case" must be two files, which needs a file system that tells letter case
    // apart.
    void SetUp() override {
        fs::create_directories("ROMS/Sub");
        writebytes("ROMS/PACMAN.ZIP", "pac");
        fs::create_directory("Hi");
        writebytes("Case", "upper");
        writebytes("case", "lower");
        writebytes("a.b.zip", "dots");
    }
    tempfolder scratch;
};

TEST_F(dospath, existingcomponentsarefoundinanycase) {
    // Besides the letters only the separators change: a doubled one becomes one, a trailing one
    // stays, and "." and ".." are kept rather than resolved.
    const pathcase table[] = {
        {"roms\\pacman.zip", "ROMS/PACMAN.ZIP"},
        {"Roms/PacMan.Zip", "ROMS/PACMAN.ZIP"},
        {"roms\\sub\\", "ROMS/Sub/"},
        {"hi\\", "Hi/"},
        {"hi", "Hi"},
        {"roms\\\\pacman.zip", "ROMS/PACMAN.ZIP"},
        {".\\roms\\..\\roms\\pacman.zip", "./ROMS/../ROMS/PACMAN.ZIP"},
        {"A.B.ZIP", "a.b.zip"},
        {".", "."},
        {"..", ".."},
        {"\\", "/"},
        {"", ""},
    };
    for (const pathcase& c : table) EXPECT_EQ(platform::nativepath(c.dos), c.native) << c.dos;
}

TEST_F(dospath, newcomponentskeeptheletters) {
    // Once a component is missing there is no folder to look in for the rest, so "roms" after
    // "nothere" stays in small letters although ROMS exists in the current folder.
    const pathcase table[] = {
        {"roms\\New.zip", "ROMS/New.zip"},
        {"ROMS\\newdir\\X.zip", "ROMS/newdir/X.zip"},
        {"nothere\\roms\\pacman.zip", "nothere/roms/pacman.zip"},
    };
    for (const pathcase& c : table) EXPECT_EQ(platform::nativepath(c.dos), c.native) << c.dos;
}

TEST_F(dospath, exactletterswinoverothercase) {
    EXPECT_EQ(platform::nativepath("case"), "case");
    EXPECT_EQ(platform::nativepath("Case"), "Case");
    // Neither is exact: the first in byte order.
    EXPECT_EQ(platform::nativepath("CASE"), "Case");
}

TEST_F(dospath, absolutepathsarelookedupfromtheroot) {
    // The scratch folder's own path keeps its letters and only gets backslashes; the last two
    // components are the ones in the wrong case.
    std::string dos = scratch.path().string() + "\\roms\\pacman.zip";
    for (char& c : dos)
        if (c == '/') c = '\\';
    EXPECT_EQ(platform::nativepath(dos), (scratch.path() / "ROMS/PACMAN.ZIP").string());
}

TEST_F(dospath, openfilereadsexistingandmakesnewwiththeletters) {
    std::FILE* in = platform::openfile("roms\\pacman.zip", "rb");
    ASSERT_NE(in, nullptr);
    char buffer[8] = {};
    // Three of eight bytes are read, and the zeros left behind them end the string compared below.
    EXPECT_EQ(std::fread(buffer, 1, sizeof buffer, in), 3u);
    std::fclose(in);
    EXPECT_EQ(std::string(buffer), "pac");

    // The folders are found in any case, while the new file gets its name exactly as typed.
    std::FILE* out = platform::openfile("roms\\sub\\Made.TXT", "wb");
    ASSERT_NE(out, nullptr);
    std::fputs("new", out);
    std::fclose(out);
    EXPECT_EQ(readbytes("ROMS/Sub/Made.TXT"), "new");
    // A missing folder gives a null pointer; opening does not create it.
    EXPECT_EQ(platform::openfile("nothere\\x", "rb"), nullptr);
}

TEST_F(dospath, codepagelettersmeettheirutf8names) {
    fs::create_directory("r\xC3\xB6mer");  // "römer" as the system names it
    // The byte 0x94 is the code page's o with two dots and matches the two UTF-8 bytes on disk;
    // the letters around it match without regard to case.
    EXPECT_EQ(platform::nativepath("R\x94MER\\x"), "r\xC3\xB6mer/x");
    std::FILE* out = platform::openfile("n\x81", "wb");  // "nü" typed in the program
    ASSERT_NE(out, nullptr);
    std::fclose(out);
    EXPECT_TRUE(fs::exists("n\xC3\xBC"));
}

TEST_F(dospath, onlyordinaryfilesopenforreading) {
    // On Linux fopen itself opens a folder for reading and only the reads fail, so openfile has to
    // refuse it.
    EXPECT_EQ(platform::openfile("roms", "rb"), nullptr);
    ASSERT_EQ(::mkfifo("pipe", 0600), 0);
    EXPECT_EQ(platform::openfile("pipe", "rb"), nullptr);  // would wait for a writer forever
}

}  // namespace

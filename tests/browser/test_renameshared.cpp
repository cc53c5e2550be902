// Editing a game onto another game's name and back: both records are
// kept (two records for one set are allowed), and neither game's stored
// files are moved onto the other's.
#include <cstdlib>
#include <filesystem>
#include <map>

#include "browserfixture.h"

namespace browsertests {
namespace {

namespace fs = std::filesystem;
using namespace platform::key;
using enum platform::scan;

// Helpers for a rename and for looking at what it left: the archive's contents, the keys to type
// and the trimmed text of a screen row.
class renameshared : public browserscreen {
protected:
    // The members of hi/hi.zip with their contents.
    std::map<std::string, std::string> stored() {
        // The archive is unpacked into a folder of its own, which is removed again so that a later
        // call starts empty. The map sorts by name, so the order of the directory listing doesn't
        // matter.
        fs::create_directories("_l");
        std::string command = "cd _l && unzip -q -o ../hi/hi.zip > /dev/null 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0);
        std::map<std::string, std::string> result;
        for (const auto& e : fs::directory_iterator("_l")) result[e.path().filename().string()] = readbytes(e.path());
        fs::remove_all("_l");
        return result;
    }
    // The six Backspaces fit the names used here, "bubbly" and "kraken", with six letters each; a
    // longer old name would keep its first letters.
    static platform::keyscript renameto(const std::string& name) {
        platform::keyscript keys = {end};
        for (int k = 0; k < 6; ++k) keys.push_back(backspace);
        for (char c : name) keys.push_back(c);
        for (int k = 0; k < 5; ++k) keys.push_back(enter);
        return keys;
    }
    std::string row(std::size_t shot, int r) {
        // Strips the blanks on both sides, so a test can compare a message without its column; a
        // blank row gives an empty string.
        std::string text = waitsnapshots::text(shot, 0, r, 80);
        std::size_t first = text.find_first_not_of(' ');
        return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
    }
};

TEST_F(renameshared, NoStoredScoreMovesOntoAnotherGamesName) {
    for (const char* dir : {"settings", "hi", "cfg", "roms", "_z"}) fs::create_directory(dir);
    writebytes("_z/bubbly.hi", "bubbly scores");
    writebytes("_z/kraken.hi", "kraken scores");
    // Zipping from inside _z stores the members without a folder in their names.
    ASSERT_EQ(std::system("cd _z && zip -q ../hi/hi.zip bubbly.hi kraken.hi"), 0);
    fs::remove_all("_z");
    writebytes("cfg/kraken.cfg", "kraken config");
    writebytes("roms/bubbly.zip", "bubbly roms");
    writebytes("roms/kraken.zip", "kraken roms");
    int bubbly = addgame("bubbly", "Bubbly Caves");
    int kraken = addgame("kraken", "Kraken");
    gamedb.options[bubbly][3] = 'y';
    gamedb.options[kraken][3] = 'y';
    // Snapshots 1 and 3 show the messages after the first and second rename, and each 'x'
    // dismisses one.
    waitsnapshots::install(screen, {renameto("kraken"), {'x'}, renameto("bubbly"), {'x'}, {escape}});
    browse();
    ASSERT_GE(waitsnapshots::screens.size(), 4u);
    EXPECT_EQ(row(1, 8), "The files of 'bubbly' keep their name!");
    EXPECT_EQ(row(1, 10), "Another game is named 'kraken' already....");
    EXPECT_EQ(row(3, 8), "The files of 'kraken' keep their name!");
    EXPECT_EQ(row(3, 10), "Another game is named 'kraken' too....");
    EXPECT_STREQ(gamedb.records[0].name, "bubbly");
    // Both entries must still have their own contents; a move in either direction would lose or
    // swap one.
    EXPECT_EQ(stored(), (std::map<std::string, std::string>{{"bubbly.hi", "bubbly scores"},
                                                             {"kraken.hi", "kraken scores"}}));
    EXPECT_EQ(readbytes("cfg/kraken.cfg"), "kraken config");
    EXPECT_EQ(readbytes("roms/kraken.zip"), "kraken roms");
    EXPECT_EQ(readbytes("roms/bubbly.zip"), "bubbly roms");
    // Nothing may be left unpacked beside the archive either.
    EXPECT_FALSE(fs::exists("hi/bubbly.hi"));
    EXPECT_FALSE(fs::exists("hi/kraken.hi"));
    EXPECT_FALSE(fs::exists("cfg/bubbly.cfg"));
}

}  // namespace
}  // namespace browsertests

// F6's other pictures: Right and Left step through the kinds a game has in
// their order (snapshot, title, flyer, ...), each found in the folders the
// emulator's ui.ini names, loose or zipped, and a clone without a kind of
// its own shows its base game's; the kind and its number stand on the
// bottom row. Drawn in the terminal (no display).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "picturefixture.h"
#include "support/pngwriter.h"
#include "view/view.h"

namespace {

namespace fs = std::filesystem;
using namespace picturetest;
using enum platform::scan;
using platform::key::escape;

// At each wait of the viewer: keeps the caption (the bottom row's cells in
// black on grey) and the colour in the middle of the picture, then types
// the next key of the script.
struct stepwait {
    static inline platform::keyscript script;
    static inline std::vector<std::string> captions;
    static inline std::vector<int> colours;
    static bool take(platform::faketerminal& terminal) {
        if (captions.size() >= script.size()) return false;
        std::string caption;
        for (int col = 0; col < 80; ++col)
            if (terminal.attr(col, 24) == 0x70) caption += terminal.text(col, 24, 1);
        captions.push_back(caption);
        colours.push_back(terminal.attr(40, 12));
        terminal.keys({script[captions.size() - 1]});
        return true;
    }
};

// A 40 x 30 PNG of one PC colour: its text picture full blocks of that attribute.
std::string plainpng(std::uint32_t colour) {
    return pngfile(40, 30, [colour](int, int) { return colour; });
}
constexpr std::uint32_t pccyan = 0x00AAAA, pcmagenta = 0xAA00AA, pcbrown = 0xAA5500;
constexpr int blue = 1, green = 2, cyan = 3, red = 4, magenta = 5, brown = 6;

class picturekinds : public viewertest {
protected:
    void SetUp() override {
        viewertest::SetUp();
        stepwait::captions.clear();
        stepwait::colours.clear();
        screen.onempty = stepwait::take;
        pong = gamedata::addgame({.name = "pong", .title = "Pong"});
    }
    void put(const fs::path& file, std::uint32_t colour) {
        fs::create_directories(file.parent_path());
        writebytes(file, plainpng(colour));
    }
    // Shows the game's pictures with the keys, each typed at a wait.
    void step(int index, const platform::keyscript& keys) {
        stepwait::script = keys;
        showpicture(index);
        EXPECT_EQ(stepwait::captions.size(), keys.size()) << "the viewer returned early or waited again";
    }
    // The emulator's ui.ini, in a folder of its inipath.
    void knowuiini(const std::string& text) {
        fs::create_directories("ini");
        writebytes("ini/ui.ini", text);
        std::string inipath = "nothere;" + fs::absolute("ini").string();
        askemulatorswith([inipath](const std::string&) {
            emulatorinfo info;
            info.current = true;
            info.settings["inipath"] = inipath;
            return info;
        });
    }
    static std::string caption(std::size_t wait) {
        std::string row = stepwait::captions[wait];
        std::size_t first = row.find_first_not_of(' '), last = row.find_last_not_of(' ');
        return first == std::string::npos ? "" : row.substr(first, last - first + 1);
    }
    int pong = 0;
};

TEST_F(picturekinds, KindsInTheirOrderRightThenLeftRoundTheEnds) {
    put("pcb/pong.png", pcbrown);
    put("flyers/pong.png", pcgreen);
    put("cpanel/pong.png", pcmagenta);
    put("snap/pong.png", pcblue);
    put("marquees/pong/0000.png", pccyan);
    put("titles/pong.png", pcred);
    step(pong, {right, right, right, right, right, right, left, left, escape});
    const char* keys = " - Left/Right: more pictures, other keys return";
    std::vector<std::string> expected = {"Snapshot 1/1", "Title 1/1", "Flyer 1/1", "Marquee 1/1", "Control Panel 1/1",
                                         "PCB 1/1",      "Snapshot 1/1", "PCB 1/1", "Control Panel 1/1"};
    std::vector<int> colours = {blue, red, green, cyan, magenta, brown, blue, brown, magenta};
    ASSERT_EQ(stepwait::captions.size(), expected.size());
    for (std::size_t wait = 0; wait < expected.size(); ++wait) {
        EXPECT_EQ(caption(wait), expected[wait] + keys) << wait;
        EXPECT_EQ(stepwait::colours[wait], colours[wait]) << wait;
    }
}

TEST_F(picturekinds, AnyOtherKeyReturns) {
    put("snap/pong.png", pcblue);
    put("titles/pong.png", pcred);
    for (platform::scriptkey key : {platform::scriptkey('x'), platform::scriptkey(down), platform::scriptkey(platform::key::enter)}) {
        stepwait::captions.clear();
        stepwait::colours.clear();
        step(pong, {key});
        EXPECT_EQ(screen.keysleft(), 0u);
    }
}

TEST_F(picturekinds, FoldersOfUiIniZippedAndLooseAndTheAlternativeFolder) {
    // As the emulator writes it: a byte order mark, quotes around a name with a blank.
    knowuiini("\xEF\xBB\xBF#\n# UI SEARCH PATH OPTIONS\n#\nflyers_directory          \"my flyers;more\"\n"
              "titles_directory          titles\n");
    put("packing/pong.png", pcred);
    fs::create_directories("titles");
    zip("titles/titles.zip", "packing", "pong.png");
    put("my flyers/pong.png", pcgreen);
    put("packing2/pong.png", pccyan);
    zip("more.zip", "packing2", "pong.png");
    put("pics/more/pong.png", pcmagenta);
    put("flyers/pong.png", pcbrown);  // not a folder of this ui.ini
    setaltpcxdir("pics");
    fs::remove_all("packing");
    fs::remove_all("packing2");
    step(pong, {right, right, right, escape});
    ASSERT_EQ(stepwait::captions.size(), 4u);
    EXPECT_EQ(caption(0).substr(0, 9), "Title 1/1");
    EXPECT_EQ(caption(1).substr(0, 9), "Flyer 1/3");
    EXPECT_EQ(caption(2).substr(0, 9), "Flyer 2/3");
    EXPECT_EQ(caption(3).substr(0, 9), "Flyer 3/3");
    EXPECT_EQ(stepwait::colours, (std::vector<int>{red, green, cyan, magenta}));
    // What was unpacked for the viewing is gone; the archives stay.
    for (const auto& entry : fs::directory_iterator("."))
        EXPECT_NE(entry.path().filename().string().rfind(".kiralo-", 0), 0u) << entry.path();
    EXPECT_TRUE(fs::exists("more.zip"));
    EXPECT_TRUE(fs::exists("titles/titles.zip"));
}

TEST_F(picturekinds, CloneTakesEachKindItLacksFromItsBaseGame) {
    int clone = gamedata::addgame({.name = "pongd", .title = "Pong Doubles", .base = "pong"});
    put("titles/pong.png", pcred);
    put("titles/pongd.png", pccyan);
    put("flyers/pong.png", pcgreen);
    put("marquees/other.png", pcblue);
    step(clone, {right, right, escape});
    ASSERT_EQ(stepwait::captions.size(), 3u);
    EXPECT_EQ(caption(0).substr(0, 9), "Title 1/1");
    EXPECT_EQ(caption(1).substr(0, 9), "Flyer 1/1");
    EXPECT_EQ(caption(2).substr(0, 9), "Title 1/1");
    EXPECT_EQ(stepwait::colours, (std::vector<int>{cyan, green, cyan}));
}

TEST_F(picturekinds, PcxPictureIsTheFirstSnapshot) {
    writebytes("pcx/pong.pcx", pcxfile(plainpicture(320, 200, pcblue)));
    put("snap/pong.png", pcred);
    put("covers/pong.png", pcgreen);
    step(pong, {right, right, escape});
    ASSERT_EQ(stepwait::captions.size(), 3u);
    EXPECT_EQ(caption(0).substr(0, 12), "Snapshot 1/2");
    EXPECT_EQ(caption(1).substr(0, 12), "Snapshot 2/2");
    EXPECT_EQ(caption(2).substr(0, 9), "Cover 1/1");
    EXPECT_EQ(stepwait::colours, (std::vector<int>{blue, red, green}));
}

// A lone picture is shown as always: no caption, and every key returns.
TEST_F(picturekinds, OnlyPictureHasNoCaption) {
    writebytes("pcx/pong.pcx", pcxfile(plainpicture(320, 200, pcblue)));
    step(pong, {right});
    ASSERT_EQ(stepwait::captions.size(), 1u);
    EXPECT_EQ(stepwait::captions[0].find("Left/Right"), std::string::npos);
    EXPECT_EQ(stepwait::colours[0], blue);
    EXPECT_EQ(screen.keysleft(), 0u);
}

}  // namespace

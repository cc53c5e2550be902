// A store is used only when both its archiver's halves are installed:
// unpacked before a run that could not pack it again, it would hand the
// emulator the stored scores on every run and drop each new one.
#include "launchfixture.h"

namespace launchtest {
namespace {

struct halfcase {
    const char* label;
    const char* store;              // the store archive in hi
    std::vector<const char*> tools; // what bin holds (links to the system's, or recorders)
    const char* line;               // the one line said after the run
};

const halfcase halfcases[] = {
    {"unziponly", "hi.zip", {"unzip"}, "Store hi\\hi.zip is not used: without zip it could not be packed again."},
    {"ziponly", "hi.zip", {"zip"}, "Store hi\\hi.zip is not used: without unzip it could not be unpacked."},
    {"unraronly", "hi.rar", {"unrar"}, "Store hi\\hi.rar is not used: without rar it could not be packed again."},
    {"noarj", "hi.arj", {}, "Store hi\\hi.arj is not used: without arj it could not be unpacked."},
};

class halftools : public launchtest, public ::testing::WithParamInterface<halfcase> {
protected:
    void SetUp() override {
        launchtest::SetUp();
        fs::create_directories("bin");
        for (const char* tool : GetParam().tools) {
            if (std::string(tool) == "unrar")
                makerecorder("bin/unrar", "unrar.log");
            else
                fs::create_symlink(std::string("/usr/bin/") + tool, std::string("bin/") + tool);
        }
        // The emulator finds its own tools; the PATH holds only the archivers.
        makeprogram("mame", std::string("#!/bin/sh\nPATH=/usr/bin:/bin\n") + (emulatorscript + 10));
        ::setenv("PATH", fs::absolute("bin").c_str(), 1);
    }
};

// The loose file stays the emulator's; the store keeps its bytes; the
// user is told once.
TEST_P(halftools, TheStoreIsLeftAloneAndTheUserToldOnce) {
    const halfcase& c = GetParam();
    std::string store = std::string("hi/") + c.store;
    if (std::string(c.store) == "hi.rar") {
        put(store, "a rar archive");
    } else {
        systempath();
        makearchive(store, {{"pacman.hi", "stored scores"}});
        ::setenv("PATH", fs::absolute("bin").c_str(), 1);
    }
    std::string bytes = readbytes(store);
    put("hi/pacman.hi", "loose scores");
    int game = putgame("pacman");
    answerwaits();
    rungame(game);
    EXPECT_EQ(readbytes("emu.oldhi"), "loose scores");
    ASSERT_EQ(waits.size(), 1u);
    EXPECT_EQ(waitrow(0, 8), c.line);
    rungame(game);
    EXPECT_EQ(readbytes("emu.oldhi"), "scores of pacman\n");
    EXPECT_EQ(waits.size(), 1u);
    EXPECT_EQ(readbytes(store), bytes);
    EXPECT_EQ(readbytes("hi/pacman.hi"), "scores of pacman\n");
    EXPECT_FALSE(fs::exists("unrar.log"));
}

// F4 clears what the runs use: the loose file, while the store cannot be
// used; and says that the store keeps its entry.
TEST_P(halftools, ClearingClearsTheLooseFileAndSaysTheStoreIsNotUsed) {
    const halfcase& c = GetParam();
    std::string store = std::string("hi/") + c.store;
    put(store, "a store");
    put("hi/pacman.hi", "loose scores");
    put("cfg/pacman.cfg", "loose config");
    int game = putgame("pacman", 'y');
    answerwaits();
    screen.type("yy");
    clearsettings(game);
    EXPECT_FALSE(fs::exists("hi/pacman.hi"));
    EXPECT_FALSE(fs::exists("cfg/pacman.cfg"));
    EXPECT_EQ(readbytes(store), "a store");
    ASSERT_EQ(waits.size(), 1u);
    EXPECT_EQ(waitrow(0, 8), c.line);
}

INSTANTIATE_TEST_SUITE_P(tools, halftools, ::testing::ValuesIn(halfcases),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace launchtest

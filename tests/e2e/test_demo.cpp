// The bundled demo as a newcomer meets it: a fresh copy of demo/, its data
// made by make-demo-data, KIRALO started there on a real terminal, and one
// game run through the demo's stand-in emulator with real zip and unzip.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "support/tempfolder.h"
#include "support/tmuxsession.h"

namespace {

namespace fs = std::filesystem;

std::string quoted(const fs::path& path) { return "'" + path.string() + "'"; }

// Runs a shell command in the folder; its output is returned, the status
// goes into status.
std::string shellin(const fs::path& folder, const std::string& command, int& status) {
    fs::path output = folder.parent_path() / ("demo-output-" + folder.filename().string());
    status = std::system(("cd " + quoted(folder) + " && " + command + " > " + quoted(output) + " 2>&1").c_str());
    std::string text = fs::exists(output) ? readbytes(output) : "";
    fs::remove(output);
    return text;
}

// One member of a zip archive, as unzip -p gives it.
std::string member(const fs::path& folder, const std::string& archive, const std::string& name) {
    int status = 0;
    std::string text = shellin(folder, "unzip -p " + archive + " " + name, status);
    return status == 0 ? text : "(no " + name + " in " + archive + ": " + text + ")";
}

std::string listing(const fs::path& folder, const std::string& archive) {
    int status = 0;
    return shellin(folder, "unzip -Z1 " + archive, status);
}

bool waitforgone(const fs::path& path, int milliseconds = 5000) {
    for (int waited = 0; waited <= milliseconds; waited += 50) {
        if (!fs::exists(path)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

class demo : public ::testing::Test {
protected:
    void SetUp() override {
        fs::copy(fs::path(KIRALO_SOURCE_DIR) / "demo", s.folder(),
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        int status = 0;
        std::string output = shellin(s.folder(), "./make-demo-data " + quoted(KIRALO_DEMODATA), status);
        ASSERT_EQ(status, 0) << output;
    }

    tmuxsession s;
};

TEST_F(demo, ReturnRunsTheStandInAndPacksItsFilesIntoTheStores) {
    const fs::path& main = s.folder();
    ASSERT_EQ(member(main, "hi/hi.zip", "astrogon.hi"), "High score of astrogon: 12340\n");
    s.start();
    ASSERT_TRUE(s.waitfor("0001/0013")) << s.screentext();
    ASSERT_TRUE(s.waitfor("Astro Gondola")) << s.screentext();

    s.press("Enter");
    ASSERT_TRUE(s.waitfor("Press Enter to go back to KIRALO", 10000)) << s.screentext();
    std::string run = s.screentext();
    EXPECT_NE(run.find("STAND-IN for a real emulator"), std::string::npos) << run;
    EXPECT_NE(run.find("[astrogon] [-tweak]"), std::string::npos) << run;
    // The ROMs unpacked into the working folder, the stored files into hi
    // and cfg, while the emulator runs.
    EXPECT_NE(run.find("astrogon: ag1.rom ag2.rom ag3.prom"), std::string::npos) << run;
    EXPECT_TRUE(fs::is_regular_file(main / "astrogon" / "ag1.rom"));
    std::string highscore = readbytes(main / "hi" / "astrogon.hi");
    std::string configuration = readbytes(main / "cfg" / "astrogon.cfg");
    EXPECT_EQ(highscore.rfind("High score of astrogon, played ", 0), 0u) << highscore;
    EXPECT_EQ(configuration.rfind("Configuration of astrogon, saved ", 0), 0u) << configuration;

    s.press("Enter");
    ASSERT_TRUE(s.waitfor("0001/0013", 10000)) << s.screentext();
    EXPECT_TRUE(waitforgone(main / "astrogon")) << "the working folder is left behind";
    EXPECT_TRUE(waitforgone(main / "hi" / "astrogon.hi"));
    EXPECT_TRUE(waitforgone(main / "cfg" / "astrogon.cfg"));
    EXPECT_EQ(member(main, "hi/hi.zip", "astrogon.hi"), highscore);
    EXPECT_EQ(member(main, "cfg/cfg.zip", "astrogon.cfg"), configuration);
    // The other game's stored high score stays.
    EXPECT_EQ(listing(main, "hi/hi.zip"), "astrogon.hi\nkraken.hi\n");
    EXPECT_EQ(listing(main, "cfg/cfg.zip"), "astrogon.cfg\n");

    s.press("Escape");
    EXPECT_EQ(s.waitforexit(), 0);
}

TEST_F(demo, TheUnavailableGameDoesNotRun) {
    s.start();
    ASSERT_TRUE(s.waitfor("Hopper Hotel")) << s.screentext();
    for (int n = 0; n < 7; ++n) s.press("Down");
    ASSERT_TRUE(s.waitfor("0008/0013")) << s.screentext();
    s.press("Enter");
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_EQ(s.screentext().find("STAND-IN"), std::string::npos) << s.screentext();
    EXPECT_FALSE(fs::exists(s.folder() / "hopper"));
    EXPECT_FALSE(fs::exists(s.folder() / "hi" / "hopper.hi"));
    s.press("Escape");
    EXPECT_EQ(s.waitforexit(), 0);
}

}  // namespace

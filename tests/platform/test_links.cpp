// Links that an archive may bring: a folder's links are removed without
// reaching what they point at. (A program's output never goes through one:
// see the process tests.)
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/system/links.h"
#include "support/tempfolder.h"

namespace fs = std::filesystem;

namespace {

TEST(removelinks, EveryLinkGoesAtEveryDepthAndNothingItPointsAt) {
    tempfolder folder;
    fs::create_directories("outside/inner");
    writebytes("outside/file", "outside");
    writebytes("outside/inner/deep", "deep");
    fs::create_directories("work/sub/subsub");
    writebytes("work/rom", "rom");
    writebytes("work/sub/subsub/rom2", "rom2");
    fs::create_symlink(fs::absolute("outside/file"), "work/kiralo.unz");
    fs::create_symlink("../../outside", "work/sub/folderlink");
    fs::create_symlink("nothing", "work/sub/subsub/dangling");
    EXPECT_TRUE(platform::islink("work\\kiralo.unz"));
    EXPECT_FALSE(platform::islink("work\\rom"));
    EXPECT_FALSE(platform::islink("work\\none"));
    EXPECT_TRUE(platform::removelinks("work"));
    std::vector<std::string> left;
    for (const auto& e : fs::recursive_directory_iterator("work")) left.push_back(e.path().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"work/rom", "work/sub", "work/sub/subsub", "work/sub/subsub/rom2"}));
    EXPECT_EQ(readbytes("outside/file"), "outside");
    EXPECT_EQ(readbytes("outside/inner/deep"), "deep");
    EXPECT_FALSE(platform::removelinks("work/rom"));
}

}  // namespace

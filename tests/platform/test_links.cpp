// Links that an archive may bring: the output of a program never goes
// through one, and a folder's links are removed without reaching what
// they point at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/links.h"
#include "platform/process.h"
#include "support/tempfolder.h"

namespace fs = std::filesystem;

namespace {

TEST(outputlink, AProgramsOutputIsNeverWrittenThroughALink) {
    tempfolder folder;
    writebytes("victim", "keep me");
    for (const char* target : {"victim", "missing"}) {
        fs::remove("kiralo.unz");
        fs::create_symlink(target, "kiralo.unz");
        platform::runoptions options;
        options.outputfile = "kiralo.unz";
        platform::runresult result = platform::runprogram({"/bin/echo", "overwritten"}, options);
        EXPECT_FALSE(result.started) << target;
        EXPECT_EQ(readbytes("victim"), "keep me") << target;
        EXPECT_FALSE(fs::exists("missing")) << target;
        EXPECT_TRUE(fs::is_symlink("kiralo.unz")) << target;
    }
}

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

// Removing a folder with everything in it, and never what a link in it
// points at; folder searches with the program's letters.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/system/files.h"
#include "platform/system/removetree.h"
#include "support/tempfolder.h"

namespace {

namespace fs = std::filesystem;

TEST(removetree, RemovesHiddenReadOnlyAndDeepEntriesButNothingALinkPointsAt) {
    tempfolder folder;
    fs::create_directories("Work/a/b/c");
    writebytes("Work/.hidden", "h");
    writebytes("Work/a/b/c/locked", "l");
    // Deleting a file needs write permission on its folder, not on the file itself.
    fs::permissions("Work/a/b/c/locked", fs::perms::owner_read);
    // Without write permission on b, its entry c cannot be removed by an ordinary user, so
    // removetree has to give the permission back first.
    fs::permissions("Work/a/b", fs::perms::owner_read | fs::perms::owner_exec);
    fs::create_directories("outside/inner");
    writebytes("outside/inner/keep", "k");
    fs::create_directory_symlink("../outside", "Work/a/tofolder");
    // A relative target is resolved from the link's own folder: from Work this reaches
    // outside/inner/keep.
    fs::create_symlink("../outside/inner/keep", "Work/tofile");
    // Given in small letters, the name still finds "Work".
    EXPECT_TRUE(platform::removetree("work"));
    EXPECT_FALSE(fs::exists(fs::symlink_status("Work")));
    EXPECT_EQ(readbytes("outside/inner/keep"), "k");
}

TEST(removetree, ALinkGivenItselfIsRemovedAlone) {
    tempfolder folder;
    fs::create_directories("outside");
    writebytes("outside/keep", "k");
    fs::create_directory_symlink("outside", "link");
    EXPECT_TRUE(platform::removetree("link"));
    // symlink_status does not follow the link, so even a dangling link left behind would count as
    // existing.
    EXPECT_FALSE(fs::exists(fs::symlink_status("link")));
    EXPECT_EQ(readbytes("outside/keep"), "k");
    EXPECT_FALSE(platform::removetree("missing"));
    // The parent folder is refused, although it exists.
    EXPECT_FALSE(platform::removetree(".."));
}

TEST(findfiles, APatternInTheProgramsLettersFindsTheSystemsName) {
    tempfolder folder;
    writebytes("p\xC3\xA9.hi", "utf-8");
    // Differs by one letter before the dot, so a pattern that matched too loosely would find two
    // files.
    writebytes("p\xC3\xA9x.hi", "other");
    // 0x82 is é in the DOS code pages 437 and 850, while the file name holds it as the UTF-8 bytes
    // C3 A9. The name found comes back in the system's bytes.
    std::vector<platform::direntry> found = platform::findfiles("p\x82.*");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].name, "p\xC3\xA9.hi");
    EXPECT_EQ(platform::findfiles("p\xC3\xA9.*").size(), 1u);
}

}  // namespace

// kiralo.cfg: the settings read and written back as bytes, lines the
// program does not know kept as they were, damaged files never trusted.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>

#include "db/settings.h"
#include "db/sidefile.h"
#include "support/tempfolder.h"

namespace {

namespace fs = std::filesystem;

// Checks how the settings go between the shared sidesettings and the bytes of kiralo.cfg. A test
// writes a file or sets a choice, calls readsidefile or writesidefile, and compares the choice,
// the result and the bytes on disk. sidesettings outlives a single test, so it is put back to an
// empty sidefile before each one.
class sidefiletest : public ::testing::Test {
protected:
    void SetUp() override { sidesettings = sidefile(); }
    tempfolder folder;
};

// Tells whether a file was replaced: a new file put in place of the old one has another inode,
// while one left alone keeps its own. 0 stands for a file that cannot be looked up.
ino_t inodeof(const char* file) {
    struct stat st {};
    return ::stat(file, &st) == 0 ? st.st_ino : 0;
}

// Reading must not create the file either.
TEST_F(sidefiletest, MissingFileMeansDefaults) {
    EXPECT_EQ(readsidefile("kiralo.cfg", sidesettings), sideread::missing);
    EXPECT_EQ(picturesetting(), pictureplace::automatic);
    EXPECT_FALSE(fs::exists("kiralo.cfg"));
}

// The automatic choice is written out as a line of its own, not left out as a default.
TEST_F(sidefiletest, EachChoiceWrittenAndReadBack) {
    for (auto [place, bytes] : {std::pair{pictureplace::window, "pictures=window\n"},
                                std::pair{pictureplace::terminal, "pictures=terminal\n"},
                                std::pair{pictureplace::automatic, "pictures=auto\n"}}) {
        setpicturesetting(place);
        ASSERT_TRUE(writesidefile("kiralo.cfg", sidesettings));
        EXPECT_EQ(readbytes("kiralo.cfg"), bytes);
        // Emptied so that the choice compared below can only come from the file, not from what was
        // set above.
        sidesettings = sidefile();
        EXPECT_EQ(readsidefile("kiralo.cfg", sidesettings), sideread::read);
        EXPECT_EQ(picturesetting(), place) << bytes;
    }
}

// Only the pictures line changes. The comment, the line without a key, the order and the one
// carriage return all come back byte for byte, though value gives "titles" without that return.
TEST_F(sidefiletest, UnknownKeysAndDamagedLinesKeptAsTheyWere) {
    const std::string before = "# my notes\nviews=titles\r\npictures=window\nthis is no setting\n=x\nauto_add=yes\n";
    writebytes("kiralo.cfg", before);
    ASSERT_EQ(readsidefile("kiralo.cfg", sidesettings), sideread::read);
    EXPECT_EQ(picturesetting(), pictureplace::window);
    EXPECT_EQ(sidesettings.value("views"), "titles");
    setpicturesetting(pictureplace::terminal);
    ASSERT_TRUE(writesidefile("kiralo.cfg", sidesettings));
    EXPECT_EQ(readbytes("kiralo.cfg"),
              "# my notes\nviews=titles\r\npictures=terminal\nthis is no setting\n=x\nauto_add=yes\n");
}

// Key and value must match exactly, case included. Such a file still counts as read, not as
// damaged.
TEST_F(sidefiletest, UnknownValueIsAuto) {
    for (const char* text : {"pictures=Window\n", "pictures=\n", "pictures\n", "Pictures=window\n", "pictures=window x\n"}) {
        writebytes("kiralo.cfg", text);
        ASSERT_EQ(readsidefile("kiralo.cfg", sidesettings), sideread::read) << text;
        EXPECT_EQ(picturesetting(), pictureplace::automatic) << text;
    }
}

TEST_F(sidefiletest, DamagedFileGivesDefaultsAndIsLeftAlone) {
    // The length 19 is given because the text holds NULs, at which a plain literal would end: 16
    // bytes of a good line and 3 of damage.
    for (const std::string& bytes : {std::string("pictures=window\n\0\0\x01", 19), std::string(70000, 'p')}) {
        writebytes("kiralo.cfg", bytes);
        // Set to something other than the default first, so that automatic below proves the read
        // threw the old settings away.
        sidesettings.set("pictures", "terminal");
        EXPECT_EQ(readsidefile("kiralo.cfg", sidesettings), sideread::damaged);
        EXPECT_EQ(picturesetting(), pictureplace::automatic);
        EXPECT_EQ(readbytes("kiralo.cfg"), bytes);
    }
    fs::remove("kiralo.cfg");
    // A folder of that name counts as no file at all.
    fs::create_directory("kiralo.cfg");
    EXPECT_EQ(readsidefile("kiralo.cfg", sidesettings), sideread::missing);
}

TEST_F(sidefiletest, UnchangedFileIsNotRewritten) {
    writebytes("kiralo.cfg", "pictures=terminal\nother=1\n");
    ASSERT_EQ(readsidefile("kiralo.cfg", sidesettings), sideread::read);
    ino_t before = inodeof("kiralo.cfg");
    // The same choice as in the file, so the bytes would be equal and the write succeeds without
    // touching the file.
    setpicturesetting(pictureplace::terminal);
    ASSERT_TRUE(writesidefile("kiralo.cfg", sidesettings));
    EXPECT_EQ(inodeof("kiralo.cfg"), before);
    setpicturesetting(pictureplace::window);
    ASSERT_TRUE(writesidefile("kiralo.cfg", sidesettings));
    EXPECT_NE(inodeof("kiralo.cfg"), before);
    EXPECT_EQ(readbytes("kiralo.cfg"), "pictures=window\nother=1\n");
}

TEST_F(sidefiletest, FailedWriteLeavesTheOldFile) {
    writebytes("kiralo.cfg", "pictures=terminal\n");
    ASSERT_EQ(readsidefile("kiralo.cfg", sidesettings), sideread::read);
    setpicturesetting(pictureplace::window);
    // On POSIX, replacing a file asks leave of its folder and not of the file, so the missing
    // write permission has to be noticed by the writer itself.
    fs::permissions("kiralo.cfg", fs::perms::owner_write, fs::perm_options::remove);
    EXPECT_EQ(writesidefile("kiralo.cfg", sidesettings).problem, platform::writeproblem::readonlyfile);
    EXPECT_EQ(readbytes("kiralo.cfg"), "pictures=terminal\n");
}

}  // namespace

// kiralo.own at the start: damaged lines set aside in kirown.bad and told
// once; the file mended; a file that cannot be read left as it is.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "db/owngames.h"
#include "main/startup.h"
#include "support/screentest.h"
#include "support/tempfolder.h"

namespace {

namespace fs = std::filesystem;

const std::string remark = "# KIRALO's own games: set name, * favourite or -, plays, seconds played, last end or -\n";

// The fixture answers the messages of openowngames by itself, so a test can count and read them
// afterwards without queueing keys.
class owngamesstart : public screentest {
protected:
    void SetUp() override {
        screentest::SetUp();
        told.clear();
        // Once the queued keys run out, this notes rows 8 and 10 of the message on the screen and
        // answers it with a space. It returns false from the fifth message on, which bounds a
        // start that keeps telling.
        screen.onempty = [](platform::faketerminal& term) {
            told.push_back(term.row(8) + term.row(10));
            term.keys({' '});
            return told.size() < 5;
        };
    }
    // Static, because the handler captures nothing; it therefore outlives a single test and SetUp
    // has to clear it.
    static inline std::vector<std::string> told;
    tempfolder folder;
};

TEST_F(owngamesstart, DamagedLinesGoAsideOnceAndAreToldOnce) {
    const std::string good = "pacman           * 3 300 2027-01-01 14:02:05\n";
    // One line stops after the set name, the other has x where the number of plays belongs; the
    // remark and the good line must come through byte for byte.
    writebytes("kiralo.own", remark + good + "pacman broken\n" + "galaga * x 1 -\n");
    openowngames();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find("2 damaged lines of KIRALO.OWN"), std::string::npos) << told[0];
    EXPECT_NE(told[0].find("were set aside in KIROWN.BAD"), std::string::npos) << told[0];
    EXPECT_EQ(readbytes("kirown.bad"), "pacman broken\ngalaga * x 1 -\n");
    EXPECT_EQ(readbytes("kiralo.own"), remark + good);
    EXPECT_TRUE(owngames.isfavourite("pacman"));
    // The second start reads the mended file: the count of messages stays at 1 and kirown.bad does
    // not grow.
    openowngames();
    EXPECT_EQ(told.size(), 1u);
    EXPECT_EQ(readbytes("kirown.bad"), "pacman broken\ngalaga * x 1 -\n");
}

TEST_F(owngamesstart, ALineSetAsideBeforeIsNotToldAgainWhenTheFileCouldNotBeMended) {
    // This is the state after a start that set the line aside but could not rewrite kiralo.own:
    // the line stands in both files. It must be neither told nor appended a second time.
    writebytes("kirown.bad", "pacman broken\n");
    writebytes("kiralo.own", remark + "pacman broken\n");
    openowngames();
    EXPECT_TRUE(told.empty());
    EXPECT_EQ(readbytes("kirown.bad"), "pacman broken\n");
}

TEST_F(owngamesstart, AFileThatCannotBeReadIsToldAndLeftAsItIs) {
    // A folder under the file's name exists but cannot be read as a file, which differs from a
    // missing file. Nothing was read, so there is nothing to set aside either.
    fs::create_directory("kiralo.own");
    openowngames();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find("cannot be read"), std::string::npos) << told[0];
    EXPECT_TRUE(fs::is_directory("kiralo.own"));
    EXPECT_FALSE(fs::exists("kirown.bad"));
}

}  // namespace

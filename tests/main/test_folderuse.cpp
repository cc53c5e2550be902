// One KIRALO to a folder: a second one is told that another uses it and
// may look without saving anything, or leave.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "db/gamedb.h"
#include "db/inifile.h"
#include "main/startup.h"
#include "support/fakes.h"
#include "platform/system/folderlock.h"
#include "support/gamedata.h"
#include "support/tempfolder.h"

namespace {

const char* const inuseprompt =
    "\n\nAnother KIRALO is using this folder! This one may look, but it saves nothing.\n"
    "\nOptions :\n  (L)ook without changing anything\n  (E)xit back to DOS\n\n";

// Runs the step in a child process (the folder's lock and the looking stay
// there); its result, or -1 when it did not end normally.
int inchild(const std::function<int()>& step) {
    pid_t child = ::fork();
    if (child == 0) ::_exit(step());
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class folderuse : public ::testing::Test {
protected:
    void SetUp() override { writebytes("kiralo.ini", file); }
    tempfolder folder;
    const std::string file = gamedata::inifile(gamedata::generategames(4, 2));
};

TEST_F(folderuse, TheFirstHoldsTheFolderWithoutAWord) {
    EXPECT_EQ(inchild([] {
                  platform::faketerminal terminal;
                  takefolder();
                  bool held = platform::folderinuse(".");
                  return terminal.printed.empty() && held && !onlylooking() && writeini() ? 0 : 1;
              }),
              0);
}

TEST_F(folderuse, ASecondMayLookButSavesNothing) {
    platform::folderlock other;
    ASSERT_TRUE(other.take("."));
    EXPECT_EQ(inchild([] {
                  platform::faketerminal terminal;
                  terminal.type("xl");
                  takefolder();
                  resetgamedb();
                  gamedata::fillgamedb(gamedata::generategames(2, 9));
                  bool refused = writeini().problem == platform::writeproblem::inuse;
                  return terminal.printed == inuseprompt && onlylooking() && refused ? 0 : 1;
              }),
              0);
    EXPECT_EQ(readbytes("kiralo.ini"), file);
}

TEST_F(folderuse, ASecondMayLeave) {
    platform::folderlock other;
    ASSERT_TRUE(other.take("."));
    EXPECT_EQ(inchild([] {
                  platform::faketerminal terminal;
                  terminal.type("E");
                  try {
                      takefolder();
                  } catch (const platform::processexit& e) {
                      bool said = terminal.printed ==
                                  std::string(inuseprompt) + "\n\nOkay, exiting. Please read documentation.\n\n";
                      return e.status == 1 && said ? 0 : 2;
                  }
                  return 3;
              }),
              0);
}

// The lock dies with its holder: once it has ended, the next one holds the
// folder.
TEST_F(folderuse, TheLockDiesWithItsProcess) {
    EXPECT_EQ(inchild([] {
                  platform::faketerminal terminal;
                  takefolder();
                  return 0;
              }),
              0);
    EXPECT_FALSE(platform::folderinuse("."));
}

}  // namespace

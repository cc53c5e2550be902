// Asking a program something: its output kept, its folder, no terminal and
// nothing to read, and the time limit that ends it and what it started.
// The one program lookup, and the folders made for a question.
#include <gtest/gtest.h>

#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/system/capture.h"
#include "platform/system/newfolder.h"
#include "platform/system/programpath.h"
#include "platform/system/removetree.h"
#include "support/tempfolder.h"

namespace fs = std::filesystem;

namespace {

// Sets an environment variable for the length of a scope, or removes it when value is null, and
// puts the old state back at the end. Only the pointer to the name is kept, so the name must
// outlive the object.
class environmentvalue {
public:
    environmentvalue(const char* name, const char* value) : name(name) {
        const char* was = std::getenv(name);
        // An unset variable and an empty one are different states, so this is kept apart from the
        // text. The text is copied before setenv, which may invalidate what getenv returned.
        had = was != nullptr;
        if (had) saved = was;
        if (value) ::setenv(name, value, 1);
        else ::unsetenv(name);
    }
    ~environmentvalue() {
        if (had) ::setenv(name, saved.c_str(), 1);
        else ::unsetenv(name);
    }

private:
    const char* name;
    bool had = false;
    std::string saved;
};

class capture : public ::testing::Test {
protected:
    tempfolder scratch;
    // Members are initialised in order of declaration, so this must stay below scratch to be read
    // once that folder has been set up.
    std::string here = fs::current_path().string();
};

TEST_F(capture, keepsbothoutputsinthefolderaskedwithnoterminal) {
    fs::create_directory("inside");
    // The script reports on its own surroundings: its argument, both outputs, its folder, whatever
    // it can read, and whether input or /dev/tty is a terminal. With input left open, cat would
    // wait until the time limit.
    writescript("ask", "echo \"out $1\"; echo err >&2; pwd; cat; if [ -t 0 ]; then echo tty0; fi;"
                  " if ( : </dev/tty ) 2>/dev/null; then echo hastty; fi; exit 3");
    platform::capturedrun run = platform::captureprogram({here + "/ask", "-help"}, here + "/inside", 3000);
    EXPECT_TRUE(run.started);
    EXPECT_TRUE(run.finished);
    EXPECT_EQ(run.status, 3);
    // Compared whole, so tty0, hastty or any text from cat would fail the test. Both outputs
    // arrive in one string in the order written.
    EXPECT_EQ(run.output, "out -help\nerr\n" + here + "/inside\n");
}

TEST_F(capture, endsaprogramthattakestoolongandwhatitstarted) {
    // The child's number is written before "started" is printed, so once that output is seen the
    // file can be read. Both sleeps far outlast the limit.
    writescript("slow", "sleep 60 & echo $! > child.pid; echo started; sleep 60");
    platform::capturedrun run = platform::captureprogram({here + "/slow"}, here, 300);
    EXPECT_TRUE(run.started);
    EXPECT_FALSE(run.finished);
    EXPECT_EQ(run.output, "started\n");
    pid_t child = std::stoi(readbytes("child.pid"));
    // Killed, and reaped by init once orphaned; give it a moment.
    for (int i = 0; i < 200 && ::kill(child, 0) == 0; ++i) ::usleep(10000);
    EXPECT_NE(::kill(child, 0), 0);
}

TEST_F(capture, stopsreadingatthelimitofbytes) {
    // This never ends by itself, so the limit of 1000 bytes has to stop it. The output may run
    // somewhat past the limit, but must stay below 20000.
    writescript("loud", "yes xxxxxxxx");
    platform::capturedrun run = platform::captureprogram({here + "/loud"}, here, 3000, 1000);
    EXPECT_FALSE(run.finished);
    EXPECT_GT(run.output.size(), 1000u);
    EXPECT_LT(run.output.size(), 20000u);
}

TEST_F(capture, aprogramthatcannotstart) {
    writebytes("plain", "not a program");
    EXPECT_FALSE(platform::captureprogram({here + "/plain"}, here, 1000).started);
    EXPECT_FALSE(platform::captureprogram({here + "/missing"}, here, 1000).started);
    EXPECT_FALSE(platform::captureprogram({"relative"}, here, 1000).started);
    writescript("ok", "echo hi");
    // The script itself can run, so only the missing folder can keep it from starting.
    EXPECT_FALSE(platform::captureprogram({here + "/ok"}, here + "/nofolder", 1000).started);
}

TEST_F(capture, tempfoldersareneworprivateandremovedwhole) {
    std::string a = platform::maketempfolder(here, "kiralo-ask-");
    std::string b = platform::maketempfolder(here, "kiralo-ask-");
    ASSERT_FALSE(a.empty());
    ASSERT_FALSE(b.empty());
    EXPECT_NE(a, b);
    EXPECT_EQ(fs::path(a).parent_path(), fs::path(here));
    EXPECT_EQ(fs::path(a).filename().string().rfind("kiralo-ask-", 0), 0u);
    // The owner has full access and the group and others have none, which is mode 0700.
    EXPECT_EQ(fs::status(a).permissions() & fs::perms::all, fs::perms::owner_all);
    fs::create_directories(a + "/sub/deeper");
    writebytes(a + "/sub/file", "x");
    fs::create_directory("kept");
    writebytes("kept/precious", "keep");
    // The link leads out of the folder being removed. The link must go, but what it points to must
    // stay, as the check of the kept file shows.
    fs::create_directory_symlink(here + "/kept", a + "/link");
    platform::removetree(a);
    EXPECT_FALSE(fs::exists(a));
    EXPECT_TRUE(fs::exists(b));
    EXPECT_EQ(readbytes("kept/precious"), "keep");
    EXPECT_EQ(platform::maketempfolder(here + "/missing", "x-"), "");
}

TEST_F(capture, programsarefoundonthepaththeninthegamesfolders) {
    fs::create_directory("bin");
    writescript("bin/mame", "true");
    writescript("bin/only-here", "true");
    {
        // The relative entry comes first, yet the results are full paths from the second entry.
        // Each block restores PATH when it ends, so the lookups do not affect one another.
        environmentvalue path("PATH", ("relative:" + here + "/bin").c_str());
        EXPECT_EQ(platform::findprogram("mame"), here + "/bin/mame");
        EXPECT_EQ(platform::findprogram("only-here"), here + "/bin/only-here");
        // A name with a slash is not looked up, though the file exists below the current folder.
        EXPECT_EQ(platform::findprogram("bin/mame"), "");
        EXPECT_EQ(platform::findprogram(""), "");
    }
    {
        environmentvalue path("PATH", "/nowhere");
        EXPECT_EQ(platform::findprogram("only-here"), "");
        // Debian's games folder, which a root PATH lacks.
        ASSERT_TRUE(fs::exists("/usr/games/mame")) << "the tests need Debian's mame package";
        EXPECT_EQ(platform::findprogram("mame"), "/usr/games/mame");
    }
    {
        environmentvalue path("PATH", nullptr);
        // Without any PATH the system folders are still searched, /usr/bin before /bin.
        EXPECT_EQ(platform::findprogram("sh"), fs::exists("/usr/bin/sh") ? "/usr/bin/sh" : "/bin/sh");
    }
}

TEST_F(capture, astampchangeswiththeprogram) {
    writebytes("prog", "one");
    auto first = platform::stampof(here + "/prog");
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->size, 3);
    EXPECT_EQ(platform::stampof(here + "/prog"), first);
    // The size goes from 3 to 5 bytes, so the stamps differ even if both writes carry the same
    // time.
    writebytes("prog", "three");
    EXPECT_NE(platform::stampof(here + "/prog"), first);
    EXPECT_FALSE(platform::stampof(here + "/none").has_value());
}

}  // namespace

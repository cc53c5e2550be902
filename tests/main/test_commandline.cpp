// The real program's command line: --help and --version answer and end,
// anything else is a usage error; none of them touches the folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>

#include "support/tempfolder.h"
#include "version.h"

namespace {

namespace fs = std::filesystem;

// All three are read back from files that the shell wrote beside the working folder.
struct answered {
    int status;
    std::string output;  // standard output
    std::string errors;  // standard error
};

class commandline : public ::testing::Test {
protected:
    // Runs the program in an empty folder with the arguments (already
    // quoted for the shell) and nothing on its standard input.
    answered run(const std::string& arguments) {
        // The output files go one level up, so the working folder stays empty unless the program
        // writes there. timeout ends a program that hangs, and its own status then fails the test.
        // The paths stand in single quotes and must not contain one.
        std::string command = "cd '" + work.string() + "' && timeout 20 '" KIRALO_BINARY "' " + arguments +
                              " < /dev/null > ../out 2> ../err; echo $? > ../status";
        // The shell's own result says nothing here, as echo comes last; the program's status is in
        // the file.
        std::system(command.c_str());
        return {std::stoi(readbytes(scratch.path() / "status")), readbytes(scratch.path() / "out"),
                readbytes(scratch.path() / "err")};
    }

    void SetUp() override { fs::create_directory(work); }

    void expectuntouched() { EXPECT_TRUE(fs::is_empty(work)) << "the program left files behind"; }

    // Has to be declared before work, whose initial value is built from its path.
    tempfolder scratch;
    fs::path work = scratch.path() / "work";
};

TEST_F(commandline, HelpTellsWhatItDoesWhereAndWhatItReads) {
    answered a = run("--help");
    EXPECT_EQ(a.status, 0);
    EXPECT_EQ(a.errors, "");
    // rfind from position 0 can match at the very start only, so this checks how the output
    // begins.
    EXPECT_EQ(a.output.rfind("Usage: kiralo", 0), 0u) << a.output;
    for (const char* text : {"MAME", "current folder", "kiralo.ini", "TERM", "LC_ALL", "LANG", "COLORTERM", "ESCDELAY", "SSH_CONNECTION", "PATH", "man 6 kiralo", "80x24"})
        EXPECT_NE(a.output.find(text), std::string::npos) << text << "\n" << a.output;
    expectuntouched();
}

TEST_F(commandline, VersionIsOneLine) {
    answered a = run("--version");
    EXPECT_EQ(a.status, 0);
    EXPECT_EQ(a.output, "kiralo " KIRALO_VERSION "\n");
    // The whole version must match: 1.2 would pass, 1.2.3 would not.
    EXPECT_TRUE(std::regex_match(KIRALO_VERSION, std::regex("[0-9]+\\.[0-9]+"))) << KIRALO_VERSION;
    EXPECT_EQ(a.errors, "");
    expectuntouched();
}

struct wrongcase {
    const char* arguments;
    const char* message;  // the first line on standard error
};

// Takes run() and the empty folder from commandline and adds the parameter.
class wrongarguments : public commandline, public ::testing::WithParamInterface<wrongcase> {};

TEST_P(wrongarguments, AreAUsageErrorWithStatusTwo) {
    answered a = run(GetParam().arguments);
    EXPECT_EQ(a.status, 2);
    EXPECT_EQ(a.output, "");
    // Compares all of standard error, so nothing may be printed besides these two lines.
    EXPECT_EQ(a.errors, std::string(GetParam().message) + "\nTry 'kiralo --help' for more information.\n");
    expectuntouched();
}

// The last two rows show that --help and --version stand alone: whatever follows is refused, even
// a valid option, and the first one is not answered.
INSTANTIATE_TEST_SUITE_P(commandline, wrongarguments,
                         ::testing::Values(wrongcase{"--frobnicate", "kiralo: unknown option '--frobnicate'"},
                                           wrongcase{"-x", "kiralo: unknown option '-x'"},
                                           wrongcase{"games", "kiralo: unexpected argument 'games'"},
                                           wrongcase{"--help extra", "kiralo: unexpected argument 'extra'"},
                                           wrongcase{"--version --help", "kiralo: unexpected argument '--help'"}));

TEST_F(commandline, HelpThatCannotBeWrittenEndsWithStatusOne) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    // Writing to /dev/full fails as on a full disk. run() cannot be used, since it sends the
    // output to a file of its own.
    std::string command =
        "cd '" + work.string() + "' && '" KIRALO_BINARY "' --help > /dev/full 2> ../err; echo $? > ../status";
    std::system(command.c_str());
    EXPECT_EQ(std::stoi(readbytes(scratch.path() / "status")), 1);
}

}  // namespace

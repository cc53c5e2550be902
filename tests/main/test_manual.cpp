// The manual page kiralo(6) renders cleanly with groff and with man.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/tempfolder.h"
#include "version.h"

namespace {

namespace fs = std::filesystem;

// The page as the build makes it, the version filled in.
const fs::path page = KIRALO_MANUAL_PAGE;

// Success of the shell's own lookup is the answer here: command -v gives 0 when it finds the
// program. The tests below skip where it does not, so a machine without groff or man still passes.
bool installed(const std::string& program) {
    return std::system(("command -v " + program + " > /dev/null 2>&1").c_str()) == 0;
}

// The status is what std::system returned, not a decoded exit code; the tests rely on 0 alone
// meaning success.
struct commandresult {
    int status;
    std::string output;  // standard output
    std::string errors;  // standard error
};

// The redirections name out and err relative to the current folder, while the results are read
// from the scratch folder, so the two must be the same during the run. A relative path inside the
// command would be looked up there too.
commandresult run(const std::string& command) {
    tempfolder scratch;
    std::string line = command + " > out 2> err";
    int status = std::system(line.c_str());
    return {status, readbytes(scratch.path() / "out"), readbytes(scratch.path() / "err")};
}

// With -z groff formats the page but prints none of it, and -ww turns on its warnings, so two
// empty streams mean a page without complaints.
TEST(manualpage, GroffFindsNothingToWarnAbout) {
    if (!installed("groff")) GTEST_SKIP() << "groff is not installed";
    commandresult r = run("groff -man -ww -z '" + page.string() + "'");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.output + r.errors, "");
}

TEST(manualpage, ManShowsEverySection) {
    if (!installed("man")) GTEST_SKIP() << "man is not installed";
    commandresult r = run("MANWIDTH=80 man --warnings -l '" + page.string() + "'");
    EXPECT_EQ(r.status, 0) << r.errors;
    EXPECT_EQ(r.errors, "");
    // A heading counts when it fills a line from the left margin, so the same word inside a
    // paragraph does not satisfy the check.
    for (const char* heading : {"NAME", "SYNOPSIS", "DESCRIPTION", "FOLDER LAYOUT", "KEYS", "THE EMULATOR",
                                "ARCHIVERS", "FILES", "EXIT STATUS"})
        EXPECT_NE(r.output.find(std::string("\n") + heading + "\n"), std::string::npos) << heading;
    EXPECT_NE(r.output.find("KIRALO(6)"), std::string::npos) << r.output;
    // Every function key has its entry.
    for (int key = 1; key <= 10; ++key)
        EXPECT_NE(r.output.find("F" + std::to_string(key) + " "), std::string::npos) << "F" << key;
}

TEST(manualpage, HeaderCarriesTheProgramsVersion) {
    std::string text = readbytes(page);
    ASSERT_FALSE(text.empty()) << page;
    std::string header = text.substr(0, text.find('\n'));
    EXPECT_EQ(header.rfind(".TH KIRALO 6 ", 0), 0u) << header;
    // The macro is a string literal joined to its neighbours at compile time, so the header is
    // compared with the version this test was built with.
    EXPECT_NE(header.find(" \"KIRALO " KIRALO_VERSION "\" "), std::string::npos) << header;
    EXPECT_EQ(text.find('@'), std::string::npos);
}

}  // namespace

// Packing a store on a full disk: the file-size limit of a child process
// (what a full disk looks like to the archiver, whose rewritten store no
// longer fits) makes every pack fail. The run says what failed and where
// the new file stays; the store is as it was and nothing of the archiver's
// is left beside it.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "launch/launch.h"
#include "launch/launchfixture.h"

namespace launchtest {
namespace {

struct storecase {
    const char* store;   // the store archive, zip or arj
};

class fullstore : public launchtest, public ::testing::WithParamInterface<storecase> {};

// Bytes that no archiver can make smaller.
std::string noise(std::size_t size) {
    std::mt19937 random(27);
    std::string bytes(size, '\0');
    for (char& c : bytes) c = static_cast<char>(random());
    return bytes;
}

TEST_P(fullstore, AFailedPackSaysWhereTheFileStaysAndLeavesNothingOfTheArchiver) {
    systempath();
    makeemulator();
    putgame("pacman");
    const std::string store = GetParam().store;
    makearchive(store, {{"pacman.hi", "old scores"}, {"galaga.hi", noise(300000)}});
    const std::string stored = readbytes(store);
    constexpr rlim_t limit = 100000;

    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        rlimit size{};
        getrlimit(RLIMIT_FSIZE, &size);
        size.rlim_cur = limit;
        if (setrlimit(RLIMIT_FSIZE, &size) != 0) _exit(3);
        answerwaits();
        rungame(0);
        writebytes("seen", std::to_string(waits.size()) + "\n" + waitrow(0, 8) + "\n" + waitrow(0, 10));
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    ASSERT_EQ(WEXITSTATUS(status), 0);
    std::string archive = fs::path(store).filename().string();
    EXPECT_EQ(readbytes("seen"), "1\nFailed to pack hi\\pacman.hi into hi\\" + archive +
                                     "!\nCheck free disk space: the file stays as hi\\pacman.hi....");
    EXPECT_EQ(readbytes(store), stored);
    EXPECT_EQ(readbytes("hi/pacman.hi"), "scores of pacman\n");
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator("hi")) left.push_back(e.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{archive, "pacman.hi"}));
}

INSTANTIATE_TEST_SUITE_P(archivers, fullstore, ::testing::Values(storecase{"hi/hi.zip"}, storecase{"hi/hi.arj"}),
                         [](const auto& info) { return fs::path(info.param.store).extension().string().substr(1); });

}  // namespace
}  // namespace launchtest

// TERM, HUP or INT while the emulator is asked what it is: the asked
// program is ended with its group and the question's folder removed before
// the signal ends the program.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "launch/emulator.h"
#include "support/tempfolder.h"

namespace {

namespace fs = std::filesystem;

// Each case forks a child that asks a fake emulator, a script that records its process id and then
// sleeps for 30 seconds. The parent waits for that id, signals the child alone, and then checks
// how the child ended, that its temporary folder is empty and that the script's process is gone.
struct questioncase {
    const char* label;
    int sig;
};

const questioncase questioncases[] = {{"int", SIGINT}, {"term", SIGTERM}, {"hup", SIGHUP}};

class endduringquestion : public ::testing::TestWithParam<questioncase> {
protected:
    // Zero means no id was read, and kill with 0 would hit the test's own process group.
    void TearDown() override {
        if (asked > 1) ::kill(asked, SIGKILL);
    }
    tempfolder folder;
    pid_t asked = 0;
};

TEST_P(endduringquestion, EndsTheAskedProgramAndRemovesItsFolder) {
    const fs::path tmp = folder.path() / "tmp", pidfile = folder.path() / "asked.pid";
    const fs::path program = folder.path() / "mame";
    fs::create_directory(tmp);
    // Because of exec, sleep keeps the shell's process id, so the recorded number stays valid.
    writebytes(program, "#!/bin/sh\necho $$ > '" + pidfile.string() + "'\nexec sleep 30\n");
    fs::permissions(program, fs::perms::owner_all);
    pid_t child = ::fork();
    if (child == 0) {
        ::setenv("TMPDIR", tmp.c_str(), 1);
        askemulatorswith({});
        knowemulator(program.string());
        ::_exit(0);
    }
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The shell creates the file before echo writes to it, so an empty file does not count yet.
    while ((!fs::exists(pidfile) || fs::file_size(pidfile) == 0) && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(fs::exists(pidfile));
    asked = std::stoi(readbytes(pidfile));
    ::kill(child, GetParam().sig);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == GetParam().sig) << status;
    EXPECT_TRUE(fs::is_empty(tmp)) << fs::directory_iterator(tmp)->path();
    // Signal 0 only asks whether the process exists; one that has ended but was not yet reaped
    // still counts.
    EXPECT_NE(::kill(asked, 0), 0) << "the asked program still runs";
}

INSTANTIATE_TEST_SUITE_P(cases, endduringquestion, ::testing::ValuesIn(questioncases),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace

// Programs run without a shell: the exact words they receive, where their
// input and output go, how their end is reported, the signals on both
// sides, and where programs are looked up. The helper programs are shell
// scripts the tests write; the program under test never uses a shell.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/system/files.h"
#include "platform/system/process.h"
#include "support/processstate.h"
#include "support/tempfolder.h"

namespace fs = std::filesystem;

namespace {

// Lists the current folder, which is the test's own scratch folder. The names keep the order that
// listfolder gives, and the test below compares them with a fixed sorted list.
std::vector<std::string> names() {
    std::vector<std::string> all;
    for (const platform::direntry& e : platform::listfolder(".", true)) all.push_back(e.name);
    return all;
}

// The PATH of a test, put back afterwards.
class pathvalue {
public:
    // The value is in force from here until the object goes, so a test must keep it in a named
    // variable while it runs programs.
    explicit pathvalue(const std::string& value) {
        const char* was = std::getenv("PATH");
        // Kept apart from the text, because a PATH that is not set and one that is empty must be
        // put back differently.
        had = was != nullptr;
        // Copied before setenv runs: the pointer from getenv may no longer be valid once the
        // variable is changed.
        if (had) saved = was;
        ::setenv("PATH", value.c_str(), 1);
    }
    ~pathvalue() {
        if (had) ::setenv("PATH", saved.c_str(), 1);
        else ::unsetenv("PATH");
    }

private:
    bool had = false;
    std::string saved;
};

class process : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so the files of one test are never seen by
    // the next. The relative names in the tests land in this folder.
    tempfolder scratch;
};

TEST_F(process, everywordisoneargument) {
    // printf repeats its format for each argument, so every word stands in its own brackets on its
    // own line; a word that was split, joined or expanded would show. "$@" leaves out the
    // program's own name: eight words give seven lines.
    writescript("show", "printf '[%s]\\n' \"$@\" > args.txt");
    // A shell would act on most of these: end the command at ";", write a file pwn, run id or
    // touch, squeeze the two blanks, expand "*.*". The last word shows that backslashes in an
    // argument are left alone.
    const std::vector<std::string> words = {"./show", "a;>pwn", "$(id)", "`touch x`", "two  words", "*.*", "-o", "..\\roms\\pacman.zip"};
    platform::runresult r = platform::runprogram(words, {});
    EXPECT_TRUE(r.started);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.signal, 0);
    EXPECT_EQ(readbytes("args.txt"), "[a;>pwn]\n[$(id)]\n[`touch x`]\n[two  words]\n[*.*]\n[-o]\n[..\\roms\\pacman.zip]\n");
    EXPECT_EQ(names(), (std::vector<std::string>{"args.txt", "show"}));  // no stray file
    EXPECT_TRUE(nochildleft());
}

TEST_F(process, abarenameisfoundonthepathonly) {
    fs::create_directory("bin");
    writescript("bin/kiralo-probe", "echo path > where.txt");
    writescript("kiralo-here", "echo here > where.txt");
    // Four entries: an empty one before the first colon, ".", the relative "bin" and the absolute
    // path of the same bin folder. Only the last may lead to kiralo-probe.
    pathvalue path(":.:bin:" + (scratch.path() / "bin").string());
    EXPECT_TRUE(platform::runprogram({"kiralo-probe"}, {}).started);
    EXPECT_EQ(readbytes("where.txt"), "path\n");
    // Empty, "." and relative entries of the PATH are the current folder: never searched.
    EXPECT_FALSE(platform::runprogram({"kiralo-here"}, {}).started);
    // A name with a folder part is not looked up on the PATH, and a backslash is taken as the
    // separator in the program's name.
    EXPECT_TRUE(platform::runprogram({".\\kiralo-here"}, {}).started);
    EXPECT_EQ(readbytes("where.txt"), "here\n");
}

TEST_F(process, outputgoesintothefile) {
    writescript("talk", "echo out; echo err >&2");
    // The old content has 25 bytes and the new output 8, so a file that was not emptied first
    // would show its old tail. The capitals differ from the option's spelling below, which must
    // still reach this file and not make a second one.
    writebytes("KIRALO.UNZ", "old output that is longer");

    platform::runoptions both;
    both.outputfile = "kiralo.unz";
    EXPECT_TRUE(platform::runprogram({"./talk"}, both).started);
    EXPECT_EQ(readbytes("KIRALO.UNZ"), "out\nerr\n");
    EXPECT_FALSE(fs::exists("kiralo.unz"));

    platform::runoptions quiet;
    // No such file exists yet, so it is made with the letters as given.
    quiet.outputfile = "Mamelist.kir";
    quiet.discarderrors = true;
    EXPECT_TRUE(platform::runprogram({"./talk"}, quiet).started);
    EXPECT_EQ(readbytes("Mamelist.kir"), "out\n");

    platform::runoptions nofolder;
    // A missing folder is not created: without its output file the program is not started at all.
    nofolder.outputfile = "missing\\out.txt";
    EXPECT_FALSE(platform::runprogram({"./talk"}, nofolder).started);
}

// The output file is one of our own, made anew: a link planted under its
// name, or a second name of someone's file, is replaced and never written
// through.
TEST_F(process, outputisneverwrittenthroughanothername) {
    struct namecase {
        const char* label;
        // A plain function pointer is enough, as the lambdas in the table capture nothing.
        void (*plant)();
    };
    const namecase cases[] = {
        {"link", [] { fs::create_symlink("victim.txt", "out.txt"); }},
        {"dangling link", [] { fs::create_symlink("planted.txt", "out.txt"); }},
        {"hard link", [] { fs::create_hard_link("victim.txt", "out.txt"); }},
    };
    writescript("talk", "echo out");
    platform::runoptions options;
    options.outputfile = "out.txt";
    for (const namecase& c : cases) {
        // Written afresh in each round, so damage done in one case cannot hide or cause a failure
        // in the next.
        writebytes("victim.txt", "the user's own");
        c.plant();
        EXPECT_TRUE(platform::runprogram({"./talk"}, options).started) << c.label;
        EXPECT_EQ(readbytes("victim.txt"), "the user's own") << c.label;
        // Opening a dangling link for writing with O_CREAT would create its target; this file must
        // not appear.
        EXPECT_FALSE(fs::exists("planted.txt")) << c.label;
        // symlink_status looks at the name itself, where status would follow a link and report its
        // target as a regular file.
        EXPECT_EQ(fs::symlink_status("out.txt").type(), fs::file_type::regular) << c.label;
        // Planting the hard link makes the count 2; a count of 1 shows that the name now belongs
        // to a new file.
        EXPECT_EQ(fs::hard_link_count("out.txt"), 1u) << c.label;
        EXPECT_EQ(readbytes("out.txt"), "out\n") << c.label;
        // The next round plants its link under the same name, and creating a link fails where a
        // name already exists.
        fs::remove("out.txt");
    }
}

TEST_F(process, inputisnullunlesstheterminalisasked) {
    // readlink inherits the script's standard input, so the link it prints names what the program
    // was given.
    writescript("input", "readlink /proc/self/fd/0 > in.txt");
    EXPECT_TRUE(platform::runprogram({"./input"}, {}).started);
    EXPECT_EQ(readbytes("in.txt"), "/dev/null\n");

    platform::runoptions terminal;
    terminal.terminalinput = true;
    EXPECT_TRUE(platform::runprogram({"./input"}, terminal).started);
    // Compared with the test's own input, not a fixed name, so it holds whether the tests run from
    // a terminal, a pipe or /dev/null.
    EXPECT_EQ(readbytes("in.txt"), fs::read_symlink("/proc/self/fd/0").string() + "\n");
}

TEST_F(process, programsthatcannotstart) {
    // The content is a valid script, so handing the file to a shell after a failed exec would
    // leave ran.txt behind.
    writebytes("plain", "#!/bin/sh\necho ran > ran.txt\n");
    ::chmod("plain", 0644);  // also as root: no execute bit
    fs::create_directory("folder");
    writescript("badinterpreter", "");
    // Replaces the script's content: the file is there, but exec fails because the interpreter
    // named in its first line is not.
    writebytes("badinterpreter", "#!/nonexistent/interpreter\n");
    // The last two are an empty name and no words at all; the message below must not touch
    // words[0] for the latter.
    const std::vector<std::vector<std::string>> cases = {
        {"./nothere"}, {"kiralo-no-such-program"}, {"./plain"}, {"./folder"}, {"./badinterpreter"}, {""}, {}};
    for (const auto& words : cases) {
        platform::runresult r = platform::runprogram(words, {});
        EXPECT_FALSE(r.started) << (words.empty() ? "(no words)" : words[0]);
        EXPECT_EQ(r.status, -1);
    }
    EXPECT_FALSE(fs::exists("ran.txt"));
    EXPECT_TRUE(nochildleft());
}

TEST_F(process, theendisreported) {
    writescript("fail", "exit 3");
    // $$ is the script's own shell, so it ends by a signal and not by an exit status.
    writescript("dies", "kill -TERM $$");
    platform::runresult failed = platform::runprogram({"./fail"}, {});
    EXPECT_TRUE(failed.started);
    EXPECT_EQ(failed.status, 3);
    EXPECT_EQ(failed.signal, 0);
    platform::runresult killed = platform::runprogram({"./dies"}, {});
    EXPECT_TRUE(killed.started);
    // A status of -1 goes with a signal: there is no exit status to report. After a normal exit
    // the signal is 0 instead.
    EXPECT_EQ(killed.status, -1);
    EXPECT_EQ(killed.signal, SIGTERM);
    EXPECT_TRUE(nochildleft());
}

// Does nothing, but keeps an interrupt from ending the tests, and its address shows later whether
// the handler was put back.
void onsignal(int) {}

// Reads one hexadecimal mask from the text of /proc/<pid>/status; stoull skips the tab after the
// colon. A missing field gives all ones, so a check that expects zero fails.
unsigned long long maskfield(const std::string& status, const std::string& field) {
    std::size_t at = status.find(field + ":");
    if (at == std::string::npos) return ~0ULL;
    return std::stoull(status.substr(at + field.size() + 1), nullptr, 16);
}

// Signal n has bit n-1 in these masks: SIGINT, 2, is 0x2 and SIGQUIT, 3, is 0x4.
unsigned long long bit(int sig) { return 1ULL << (sig - 1); }

TEST_F(process, signalsonbothsides) {
    // The caller's own settings, which the program must not inherit.
    struct sigaction handler{}, ignore{}, oldint{}, oldusr{};
    // exec resets a handler to the default by itself, but an ignored signal and the blocked mask
    // pass on to the new program. SIGUSR1 and SIGTERM therefore test what must be undone before
    // the exec.
    handler.sa_handler = onsignal;
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGINT, &handler, &oldint);
    ::sigaction(SIGUSR1, &ignore, &oldusr);
    sigset_t blocked, oldmask;
    sigemptyset(&blocked);
    sigaddset(&blocked, SIGTERM);
    ::sigprocmask(SIG_BLOCK, &blocked, &oldmask);

    // The caller is sent an interrupt while the program runs: it must
    // neither end nor see it.
    writescript("probe", "cat /proc/self/status > child.txt; cat /proc/$PPID/status > parent.txt; kill -INT $PPID; echo done > done.txt");
    platform::runresult r = platform::runprogram({"./probe"}, {});
    EXPECT_TRUE(r.started);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(readbytes("done.txt"), "done\n");

    std::string child = readbytes("child.txt");
    EXPECT_EQ(maskfield(child, "SigIgn") & (bit(SIGINT) | bit(SIGQUIT) | bit(SIGUSR1)), 0u);
    EXPECT_EQ(maskfield(child, "SigBlk"), 0u);
    std::string parent = readbytes("parent.txt");
    // $PPID in the script is this test process, so parent.txt shows the caller's settings while
    // runprogram waits.
    EXPECT_EQ(maskfield(parent, "SigIgn") & (bit(SIGINT) | bit(SIGQUIT)), bit(SIGINT) | bit(SIGQUIT));

    // Afterwards the caller's settings are its own again.
    struct sigaction now{};
    ::sigaction(SIGINT, nullptr, &now);
    EXPECT_EQ(now.sa_handler, &onsignal);
    ::sigaction(SIGQUIT, nullptr, &now);
    // The test never set SIGQUIT, so the default has to be back.
    EXPECT_EQ(now.sa_handler, SIG_DFL);
    sigset_t mask;
    ::sigprocmask(SIG_BLOCK, nullptr, &mask);
    EXPECT_TRUE(sigismember(&mask, SIGTERM));
    // A SIGCHLD still blocked here would be one that the run left behind.
    EXPECT_FALSE(sigismember(&mask, SIGCHLD));

    ::sigprocmask(SIG_SETMASK, &oldmask, nullptr);
    ::sigaction(SIGINT, &oldint, nullptr);
    ::sigaction(SIGUSR1, &oldusr, nullptr);
}

TEST_F(process, nootheropenfilereachestheprogram) {
    int stray = ::open("stray.txt", O_WRONLY | O_CREAT, 0644);  // not closed on exec
    // 0, 1 and 2 are open in the program anyway, so only a higher number can tell whether a file
    // leaked.
    ASSERT_GE(stray, 3);
    writescript("fds", "if [ -e /proc/$$/fd/$1 ]; then echo open; else echo closed; fi > fd.txt");
    EXPECT_TRUE(platform::runprogram({"./fds", std::to_string(stray)}, {}).started);
    ::close(stray);
    EXPECT_EQ(readbytes("fd.txt"), "closed\n");
}

TEST_F(process, isexecutable) {
    // The lookups below spell the name in other letters, and once with a backslash.
    writescript("MAME.EXE", "");
    writebytes("plain", "");
    ::chmod("plain", 0644);
    fs::create_directory("dir");
    EXPECT_TRUE(platform::isexecutable("mame.exe"));
    EXPECT_TRUE(platform::isexecutable(".\\Mame.Exe"));
    // The extension is not added for the caller.
    EXPECT_FALSE(platform::isexecutable("mame"));
    EXPECT_FALSE(platform::isexecutable("plain"));
    // Folders usually carry execute bits too, so the bits alone cannot decide.
    EXPECT_FALSE(platform::isexecutable("dir"));
    EXPECT_FALSE(platform::isexecutable("missing"));
}

}  // namespace

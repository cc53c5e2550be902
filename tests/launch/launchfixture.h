// A main folder of its own for every launcher test, with the fake terminal,
// games put straight into the database, archives made by the real
// archivers, stand-in programs that record how they were started, and a
// look at every file below the main folder.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "db/gamedb.h"
#include "launch/emulator.h"
#include "launch/launch.h"
#include "screen/screen.h"
#include "support/fakes.h"
#include "support/gamedata.h"
#include "support/screentest.h"
#include "support/tempfolder.h"

namespace launchtest {

namespace fs = std::filesystem;

// The words of a text split at runs of blanks.
inline std::vector<std::string> split(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    for (char c : text + " ") {
        if (c != ' ') {
            word += c;
        } else if (!word.empty()) {
            words.push_back(word);
            word.clear();
        }
    }
    return words;
}

inline std::vector<std::string> lines(const fs::path& file) {
    std::vector<std::string> result;
    std::string text = readbytes(file);
    std::string line;
    for (char c : text) {
        if (c == '\n') {
            result.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    if (!line.empty()) result.push_back(line);
    return result;
}

// The emulator stand-in: records its arguments and every entry below the
// main folder, writes the game's high scores and configuration, and ends
// with the status in emu.status (0 without). emu.hook, when present, is
// run by the shell first (for a test that needs more).
inline const char* emulatorscript = R"(#!/bin/sh
printf '%s\n' "$@" > emu.args
find . -mindepth 1 ! -name 'emu.*' | sort > emu.tree
if [ -f hi/"$1".hi ]; then cat hi/"$1".hi > emu.oldhi; fi
[ -f emu.hook ] && . ./emu.hook
mkdir -p hi cfg
echo "scores of $1" > hi/"$1".hi
echo "config of $1" > cfg/"$1".cfg
exit $(cat emu.status 2>/dev/null || echo 0)
)";

class launchtest : public screentest {
protected:
    tempfolder folder;
    std::string oldpath;
    // Rows of the screen as they stood each time the program waited for a
    // key that the test had not typed yet (one key is then typed).
    std::vector<std::map<int, std::string>> waits;

    void SetUp() override {
        screentest::SetUp();
        clearscreen(0x07);
        const char* path = std::getenv("PATH");
        oldpath = path ? path : "";
        current = this;
        screen.onempty = &launchtest::keyonwait;
        // Every emulator here is a classic one unless a test says otherwise.
        askemulatorswith([](const std::string&) { return emulatorinfo{}; });
    }
    void TearDown() override {
        askemulatorswith({});
        ::setenv("PATH", oldpath.c_str(), 1);
        current = nullptr;
        screentest::TearDown();
    }

    // Lets the program wait for keys the test did not type: each wait
    // takes one, after the screen is recorded: the next of answers, or a
    // blank when they are used up.
    void answerwaits(std::string answers = "") {
        answering = true;
        pendinganswers = answers;
    }

    // Appends a game; every option at its built-in value, available.
    int putgame(const char* name, unsigned char compress = 'n', const char* base = "!none",
                const char* sample = "!none", const char* exe = "MAME", const char* title = "Pac-Man") {
        int index = gamedata::addgame({.name = name, .title = title, .sample = sample, .exe = exe, .base = base});
        gamedb.options[index][3] = compress;
        gamedb.options[index][availslot] = 'y';
        return index;
    }

    void put(const fs::path& file, const std::string& bytes) {
        if (file.has_parent_path()) fs::create_directories(file.parent_path());
        writebytes(file, bytes);
    }

    void makeprogram(const fs::path& file, const std::string& script) {
        put(file, script);
        fs::permissions(file, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
    }

    void makeemulator(const fs::path& file = "mame") { makeprogram(file, emulatorscript); }

    // A program that appends its arguments, one line, to log (absolute).
    void makerecorder(const fs::path& file, const fs::path& log) {
        makeprogram(file, "#!/bin/sh\necho \"$*\" >> '" + fs::absolute(log).string() + "'\n");
    }

    // Puts bin first on the PATH.
    void prependpath(const fs::path& bin) {
        std::string path = fs::absolute(bin).string() + ":" + oldpath;
        ::setenv("PATH", path.c_str(), 1);
    }
    // The PATH with only the system's folders.
    void systempath() { ::setenv("PATH", "/usr/bin:/bin", 1); }

    // Runs a command line of the test's own making (fixed texts only).
    void shell(const std::string& command) { ASSERT_EQ(std::system(command.c_str()), 0) << command; }

    // An archive of the named files with their contents, made by zip or
    // arj (by the archive's extension) without stored paths, its members
    // dated long ago as a store archive's are.
    void makearchive(const fs::path& archive, std::initializer_list<std::pair<std::string, std::string>> files) {
        fs::path work = folder.path() / "_make";
        fs::create_directories(work);
        std::string names;
        for (const auto& f : files) {
            put(work / f.first, f.second);
            names += " '" + f.first + "'";
        }
        fs::path target = fs::absolute(archive);
        fs::create_directories(target.parent_path());
        bool arj = archive.extension() == ".arj";
        std::string made = (work / (arj ? "a.arj" : "a.zip")).string();
        shell("cd '" + work.string() + "' && touch -d 2001-01-01" + names + " && " + (arj ? "arj a -y -e a.arj" : "zip -q a.zip") + names +
              " > /dev/null");
        fs::rename(made, target);
        fs::remove_all(work);
    }

    // The members of an archive, with their contents, from a listing run
    // in a scratch folder.
    std::map<std::string, std::string> members(const fs::path& archive) {
        fs::path work = folder.path() / "_list";
        fs::create_directories(work);
        fs::path source = fs::absolute(archive);
        bool arj = archive.extension() == ".arj";
        shell("cd '" + work.string() + "' && " + (arj ? "arj e -y '" : "unzip -q -o '") + source.string() +
              "' > /dev/null");
        std::map<std::string, std::string> result;
        for (const auto& entry : fs::directory_iterator(work))
            result[entry.path().filename().string()] = readbytes(entry.path());
        fs::remove_all(work);
        return result;
    }

    // Every entry below the main folder, as relative paths, sorted.
    std::vector<std::string> tree(const fs::path& from = ".") {
        std::vector<std::string> entries;
        for (const auto& entry : fs::recursive_directory_iterator(from))
            entries.push_back(fs::relative(entry.path(), from).string());
        std::sort(entries.begin(), entries.end());
        return entries;
    }

    bool has(const std::vector<std::string>& list, const std::string& item) {
        return std::find(list.begin(), list.end(), item) != list.end();
    }

    // The text on a row of the screen at the first recorded wait.
    std::string waitrow(std::size_t wait, int row) {
        if (wait >= waits.size()) return "";
        return waits[wait][row];
    }

private:
    bool answering = false;
    std::string pendinganswers;
    static inline launchtest* current = nullptr;

    static bool keyonwait(platform::faketerminal& terminal) {
        // A program that never takes the key it waits for fails the test.
        if (!current || !current->answering || current->waits.size() >= 20) return false;
        std::map<int, std::string> rows;
        for (int row = 0; row < 25; ++row) {
            std::string text = terminal.row(row);
            std::size_t first = text.find_first_not_of(' ');
            std::size_t last = text.find_last_not_of(' ');
            rows[row] = first == std::string::npos ? "" : text.substr(first, last - first + 1);
        }
        current->waits.push_back(rows);
        std::string& answers = current->pendinganswers;
        terminal.type(answers.empty() ? " " : answers.substr(0, 1));
        if (!answers.empty()) answers.erase(0, 1);
        return true;
    }
};

}  // namespace launchtest

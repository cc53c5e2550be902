// A temporary main folder with a stand-in emulator "mame" that prints the
// lists the test wrote, and the scripted terminal.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "db/gamedb.h"
#include "launch/emulator.h"
#include "screen/screen.h"
#include "support/fakes.h"
#include "support/screentest.h"
#include "support/tempfolder.h"

namespace autoaddtest {

namespace fs = std::filesystem;
using namespace platform::key;
using enum platform::scan;

// The stand-in logs its arguments, writes a line on its error stream that
// would read as a game if it reached the list, and prints the list files.
inline const char* const emulatorscript =
    "#!/bin/sh\n"
    "echo \"$*\" >> calls.log\n"
    "echo 'noise1    \"Noise from the error stream\"' >&2\n"
    "case \"$1\" in\n"
    "-listfull) if [ \"$2\" = -noclones ]; then cat full-noclones.txt; else cat full.txt; fi ;;\n"
    "-listclones) cat clones.txt ;;\n"
    "esac\n"
    "[ -f after.sh ] && . ./after.sh\n"
    "exit 0\n";

// Current layout: wide names, clones padded to 17 columns.
inline const std::string currentfull =
    "Name:             Description:\n"
    "pacman            \"Pac-Man (Midway)\"\n"
    "puckman           \"puckman (Japan set 1)\"\n"
    "galaga            \"Galaga (Namco rev. B) with a long description\"\n"
    "mspacman          \"Ms. Pac-Man\"\n"
    "pacmanjpm         \"Pac-Man (JPM bootleg)\"\n"
    "pacmanjpmbootleg1 \"Pac-Man (JPM bootleg, a name of 17)\"\n"
    "dkong             \"Donkey Kong (US set 1)\"\n"
    "nodesc\n"
    "dkongjr           \"Donkey Kong Junior (US)\"\n"
    "pacman            \"Pac-Man (Midway)\"\n"
    "xevious           \"Xevious (Namco)\"\n"
    "noise1x           \"Noise, its ROM set missing\"\n";
inline const std::string currentclones =
    "Name:             Clone of:\n"
    "puckman           pacman\n"
    "pacmanjpm         pacman\n"
    "galaga            galagao\n"
    "xevious           xeviousparentset1\n";

// The old layout of the same lists, with DOS line ends.
inline const std::string oldfull =
    "Name:     Description:\r\n"
    "pacman    \"Pac-Man (Midway)\"\r\n"
    "puckman   \"puckman (Japan set 1)\"\r\n"
    "galaga    \"Galaga (Namco rev. B) with a long description\"\r\n"
    "mspacman  \"Ms. Pac-Man\"\r\n"
    "pacmanjpm \"Pac-Man (JPM bootleg)\"\r\n"
    "pacmanjpmbootleg1 \"Pac-Man (JPM bootleg, a name of 17)\"\r\n"
    "dkong     \"Donkey Kong (US set 1)\"\r\n"
    "nodesc\r\n"
    "dkongjr   \"Donkey Kong Junior (US)\"\r\n"
    "pacman    \"Pac-Man (Midway)\"\r\n"
    "xevious   \"Xevious (Namco)\"\r\n"
    "noise1x   \"Noise, its ROM set missing\"\r\n";
inline const std::string oldclones =
    "Name:    Clone of:\r\n"
    "puckman  pacman\r\n"
    "pacmanjpm pacman\r\n"
    "galaga   galagao\r\n"
    "xevious  xeviousparentset1\r\n";

// The ROM sets on disk: every game of the lists but noise1x, and the noise
// line's set, which must never be added. The name of 17 is skipped
// although its set is here.
inline const std::vector<std::string> romsets = {"pacman", "puckman", "galaga", "mspacman", "pacmanjpm",
                                                 "pacmanjpmbootleg1", "dkong", "nodesc", "xevious", "noise1"};

class autoaddrun : public screentest {
protected:
    void SetUp() override {
        screentest::SetUp();
        writelists(currentfull, currentclones);
        writebytes("full-noclones.txt", "Name: Description:\nmspacman \"Ms. Pac-Man\"\n");
        writebytes("mame", emulatorscript);
        fs::permissions("mame", fs::perms::owner_all);
        fs::create_directory("roms");
        for (const std::string& set : romsets) writebytes(fs::path("roms") / (set + ".zip"), "");
    }
    void writelists(const std::string& full, const std::string& clones) {
        writebytes("full.txt", full);
        writebytes("clones.txt", clones);
    }
    // The emulator runs this shell text after printing its list.
    void afterlist(const std::string& text) { writebytes("after.sh", text); }

    // Raw key codes for the options dialog from item 0, then Escape to
    // leave it and Y to the question.
    void choose(std::initializer_list<platform::scriptkey> dialogkeys) {
        screen.keys(dialogkeys);
        screen.type("\x1bY");
    }

    std::vector<std::string> names() const {
        std::vector<std::string> list;
        for (int i = 0; i < gamedb.count; ++i) list.emplace_back(gamedb.records[i].name);
        return list;
    }
    const gamerecord* find(const std::string& name) const {
        for (int i = 0; i < gamedb.count; ++i)
            if (name == gamedb.records[i].name) return &gamedb.records[i];
        return nullptr;
    }
    std::string calls() const { return fs::exists("calls.log") ? readbytes("calls.log") : ""; }
    std::vector<std::string> kirfiles() const {
        std::vector<std::string> found;
        for (const auto& e : fs::directory_iterator("."))
            if (e.path().extension() == ".kir") found.push_back(e.path().filename().string());
        std::sort(found.begin(), found.end());
        return found;
    }

    tempfolder folder;
};

// Today's emulator: no -noclones, and a list of the sets it can run.
inline const char* const todaysscript =
    "#!/bin/sh\n"
    "echo \"$*\" >> calls.log\n"
    "case \"$1\" in\n"
    "-listfull) [ -n \"$2\" ] && { echo \"Error: unknown option: $2\" >&2; exit 6; }; cat full.txt ;;\n"
    "-listclones) cat clones.txt ;;\n"
    "-listbrothers) cat brothers.txt ;;\n"
    "esac\n"
    "exit 0\n";

// The stand-in answers as today's emulator with the three lists the test
// writes.
class todaysrun : public autoaddrun {
protected:
    void SetUp() override {
        autoaddrun::SetUp();
        writebytes("mame", todaysscript);
        askemulatorswith([](const std::string&) {
            emulatorinfo info;
            info.current = true;
            info.version = "0.251";
            return info;
        });
    }
    void TearDown() override {
        askemulatorswith({});
        autoaddrun::TearDown();
    }
    void writelists(const std::string& full, const std::string& clones, const std::string& brothers) {
        autoaddrun::writelists(full, clones);
        writebytes("brothers.txt", brothers);
    }
};

}  // namespace autoaddtest

// What kind of emulator a program is. Today's emulators answer -help with
// their name and version and -showconfig with every setting they know, one
// a line, each setting's name also its switch; the classic ones answer
// neither and get the classic command line.
#pragma once
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

struct emulatorinfo {
    bool current = false;
    std::string version;                          // "0.251"
    std::set<std::string> switches;               // from -showconfig, without the '-'
    std::map<std::string, std::string> settings;  // -showconfig name -> value, $HOME expanded
};

// Asks the emulator program (an absolute path) once: the answer is kept
// while this program runs, for that path with that size and modification
// time. A program that cannot be asked is a classic emulator.
const emulatorinfo& knowemulator(const std::string& programpath);

// The answer read from what the program printed for -help and for
// -showconfig, home standing for $HOME in the values.
emulatorinfo reademulatoranswers(std::string_view help, std::string_view showconfig, std::string_view home);

// How long the program may take over each question.
constexpr int emulatorquestionms = 2000;

// For tests: the asker stands in for running the program (an empty one
// puts the real questions back); either way the kept answers are dropped.
using emulatorasker = std::function<emulatorinfo(const std::string& programpath)>;
void askemulatorswith(emulatorasker asker);

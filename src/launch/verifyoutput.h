// Reading what today's emulator prints for -verifyroms as it comes: the
// files at fault of a set, each on a line "<set> : <file> (<n> bytes) -
// <what>", then its result "romset <set> [<parent>] is good", "is best
// available" or "is bad"; "romset "<set>" not found!" for a set of which
// it found no file; and at the end "N romsets found, M were OK.".
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "db/setfacts.h"

// One set's result as the emulator gave it.
struct verifiedset {
    std::string name;
    std::string parent;      // empty for a parent, and when not said
    romstate state = romstate::unchecked;
    std::string faults;      // one "file: what is wrong" line each, joined by '\n'
};

// The fault written for a set of which the emulator found no file.
constexpr const char* nofileofset = "no file of the set found";

// The longest line read whole; the rest of a longer one is dropped.
constexpr std::size_t longestverifyline = 1024;
// The most fault lines kept for one set; a last line says how many more.
constexpr int mostfaults = 64;

class verifyreader {
public:
    // Bytes of the output in the order they came; every whole line is read
    // at once, a part line waits for the rest.
    void take(std::string_view bytes);
    // The output ended: a last line without its end is read too.
    void finish();
    // The results read since the last call, in the output's order.
    std::vector<verifiedset> takesets();
    // The name of the set the emulator is at (the last one named on any line).
    const std::string& lastnamed() const { return current; }
    // The closing line's counts: true once it came.
    bool ended() const { return found >= 0; }
    int setsfound() const { return found; }
    int setsok() const { return ok; }

private:
    void readline(std::string_view line);
    void readfileline(std::string_view set, std::string_view rest);
    void readresult(std::string_view rest);
    void readsummary(std::string_view line);
    void addfault(std::string text);

    std::string partial;
    bool cutting = false;        // the rest of a line too long is dropped
    std::string current;         // the set the last file line or result named
    std::string faults;
    int faultcount = 0;
    std::vector<verifiedset> sets;
    int found = -1, ok = -1;
};

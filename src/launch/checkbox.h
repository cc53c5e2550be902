// The box over the list while the emulator checks the ROM sets.
#pragma once
#include <string>

struct checkprogress {
    std::string set;          // the set being checked
    int place = 0;            // its place in the emulator's order, from 1
    int total = 0;            // how many sets that order holds; 0 when not known
    double fraction = 0;      // how far the check is, 0 to 1
    int good = 0, bestavailable = 0, bad = 0;
};

// Draws the box with the set being checked, its place, a bar and the
// counts so far.
void drawcheckbox(const checkprogress& progress);

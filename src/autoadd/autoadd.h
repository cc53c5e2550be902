// Filling the database from the emulator's own game list.
#pragma once
#include <cstdio>
#include <string>

struct autoaddsettings {
    bool confirmeach = false;
    bool editeach = false;
    bool addmissing = false;
    bool addclones = true;
    bool listclones = true;
    char prefix[2] = "";
    char listexe[9] = "MAME";
};

bool autoadd();
void autoaddoptions(autoaddsettings& settings);

// The next game of the -listfull output: name "!done" at the end.
struct listentry {
    std::string name;
    std::string description;
};
listentry readlistentry(std::FILE* list);
// The base game of a clone from the clone list held in memory, or "!none".
std::string findbase(const std::string& name, const std::string& clonelist);

enum class yesnoquit { yes, no, quit };
yesnoquit askyesnoquit();

// Filling the database from the emulator's own game list.
#pragma once
#include <cstdio>
#include <string>
#include <string_view>
#include <unordered_map>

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

// Reads past the list's header, up to and including its second colon;
// false when the list ends first.
bool skipheader(std::FILE* list);

// The clone list indexed once by clone name, for many look-ups; each answer
// is the one findbase gives on the same list.
class clonetable {
public:
    explicit clonetable(const std::string& clonelist);
    std::string base(const std::string& name) const;

private:
    std::unordered_map<std::string, std::string> bases;
};

// How a walk over the list ended.
enum class walkend { listended, quit, full };
// Adds the games of the list (positioned after its header) that pass the
// settings' filters; clones may be null (no base games known).
walkend walklist(std::FILE* list, const autoaddsettings& settings, const clonetable* clones);

// Filling the database from the emulator's own game list.
#pragma once
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "db/gamedb.h"

struct autoaddsettings {
    bool confirmeach = false;
    bool editeach = false;
    bool addmissing = false;
    bool addclones = true;
    bool listclones = true;
    bool addmechanical = false;
    bool addbios = false;
    bool addnotworking = true;
    char prefix[2] = "";
    char listexe[9] = "MAME";
};

// The longest set name a record holds, the emulator's own limit for the
// sets it can run; a list entry with a longer name is skipped, never cut.
constexpr std::size_t longestsetname = sizeof gamerecord::name - 1;

// How a walk over the list ended.
enum class walkend { listended, quit, full };

// What a walk added and what it left out, by reason. A set is counted
// under the first reason that leaves it out.
struct walkcounts {
    walkend end = walkend::listended;
    int added = 0;
    int clones = 0;  // of those added
    int mechanical = 0;
    int biosordevice = 0;
    int notworking = 0;
    int longname = 0;
    int indatabase = 0;
    bool checkedroms = false;  // sets without their ROMs were left out, and counted
    int romsmissing = 0;
};

// Runs auto-add; what the walk did when the run completed (the database
// may have changed and must be written), nothing when nothing was done or
// the run was aborted. The choices of the dialog are put in the side
// file's settings.
std::optional<walkcounts> autoadd();
// The box that tells what a completed run added and left out, or that it
// found nothing and where it looked; a key closes it.
void showaddsummary(const walkcounts& counts);
// Shows the options dialog starting from the settings given.
void autoaddoptions(autoaddsettings& settings);

// The choices kept in the side file; an absent or damaged value is the default.
autoaddsettings keptchoices();
// Puts the choices in the side file's settings (a key whose value already
// reads as the choice is left as it is).
void keepchoices(const autoaddsettings& settings);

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
    // Is the name listed as a clone (whatever its base game's name)?
    bool isclone(const std::string& name) const;

private:
    std::unordered_map<std::string, std::string> bases;
};

// The sets today's emulator can run, from its -listbrothers output (every
// runnable set, with its source file; devices are not listed).
class runnablesets {
public:
    // Empty when the text is not such a list.
    explicit runnablesets(const std::string& brotherlist);
    bool known() const { return !names.empty(); }
    bool runnable(const std::string& name) const { return names.contains(name); }

private:
    std::unordered_set<std::string> names;
};

// What today's lists leave out besides the settings' filters: clones
// (listed in clones) when they are not wanted, and sets that cannot be
// run (when runnable is not null).
struct listfilters {
    bool leaveoutclones = false;
    const runnablesets* runnable = nullptr;
};

// Adds the games of the list (positioned after its header) that pass the
// settings' filters; clones may be null (no base games known). The facts
// of the sets setfactsdb knows leave out devices and sets that cannot be
// run always, and BIOS, mechanical and not working sets unless the
// settings ask for them.
walkcounts walklist(std::FILE* list, const autoaddsettings& settings, const clonetable* clones,
                    const listfilters& filters = {});

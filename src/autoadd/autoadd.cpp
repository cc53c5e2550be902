// Auto-add: asks the emulator for its game list and adds the games the
// database does not hold yet.
#include <cstdio>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "autoadd/autoadd.h"
#include "autoadd/boxes.h"
#include "autoadd/factsupdate.h"
#include "db/gamedb.h"
#include "launch/emulator.h"
#include "launch/launch.h"
#include "platform/system/endingfiles.h"
#include "platform/system/endings.h"
#include "platform/system/files.h"
#include "platform/system/process.h"
#include "screen/screen.h"

namespace {

const char* const listfile = "mamelist.kir";
const char* const clonefile = "clones.kir";
const char* const runnablefile = "brothers.kir";

struct fileclose {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using openedfile = std::unique_ptr<std::FILE, fileclose>;

// Runs the emulator with the words after its name, its output into the
// scratch file; its messages are not wanted. An ending signal held back
// meanwhile ends it.
void runlist(const std::string& program, std::vector<std::string> words, const char* output) {
    words.insert(words.begin(), program);
    platform::runoptions options;
    options.outputfile = output;
    options.errorstoo = false;
    options.discarderrors = true;
    options.stoppable = true;
    options.owngroup = true;  // the listing's own children end with it
    platform::runprogram(words, options);
}

// The clone list as read from clones.kir, when there is one that can be
// read and held.
std::optional<clonetable> loadclonelist() {
    try {
        std::optional<std::string> text = platform::readfile(clonefile);
        if (!text) return std::nullopt;
        return clonetable(*text);
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

// Today's emulator's runnable sets; none known when it gives no such list.
std::optional<runnablesets> loadrunnable() {
    try {
        std::optional<std::string> text = platform::readfile(runnablefile);
        if (!text) return std::nullopt;
        return runnablesets(*text);
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

// What the emulator's lists gave, where it gave such lists.
struct emulatorlists {
    std::optional<clonetable> clones;
    std::optional<runnablesets> runnable;
    std::vector<const char*> made;  // the scratch files asked for in this run
};

// Asks the emulator for its lists with the ending signals held back. One
// that comes meanwhile ends the listing program, no other list is asked
// for, and the scratch files made so far are removed; it is returned (0
// when none came).
int asklists(const std::string& program, const autoaddsettings& settings, bool todays,
             const listfilters& filters, emulatorlists& lists) {
    platform::holdendings held;
    std::vector<const char*>& made = lists.made;
    auto ask = [&](std::vector<std::string> words, const char* output) {
        if (platform::heldending()) return;
        made.push_back(output);
        runlist(program, std::move(words), output);
    };
    if (settings.listclones || filters.leaveoutclones) ask({"-listclones"}, clonefile);
    lists.clones = loadclonelist();
    if (settings.addclones || todays) ask({"-listfull"}, listfile);
    else ask({"-listfull", "-noclones"}, listfile);
    if (todays) {
        ask({"-listbrothers"}, runnablefile);
        lists.runnable = loadrunnable();
    }
    int ending = platform::heldending();
    if (ending)
        for (const char* file : made) platform::removefile(file);
    return ending;
}

void showerror(std::string_view first, std::string_view last) {
    messagescreen({{8, first, 6}, {10, last, 5}});
}

void showerror(std::string_view first, std::string_view second, std::string_view last) {
    messagescreen({{8, first, 6}, {10, second, 6}, {12, last, 5}});
}

// The -listfull output, open after its header; null after an error screen.
openedfile openlist() {
    if (!fileexists(listfile)) {
        showerror("Failed to grab list of supported games from MAME.EXE!",
                  "Check that MAME supports -listfull command...", "Operation aborted!");
        return nullptr;
    }
    openedfile list(platform::openfile(listfile, "rb"));
    if (!list) {
        showerror("Failed to open list of supported games from MAME.EXE!",
                  "Check that MAME supports -listfull command...", "Operation aborted!");
        return nullptr;
    }
    if (!skipheader(list.get())) {
        showerror("Weird output from MAME.EXE -listfull function!", "Operation aborted!");
        return nullptr;
    }
    return list;
}

}  // namespace

std::optional<walkcounts> autoadd() {
    if (gamedb.count >= maxgames) return std::nullopt;
    autoaddsettings settings = keptchoices();
    pushscreen();
    autoaddoptions(settings);
    popscreen();
    keepchoices(settings);

    pushscreen();  // the list under the question, for the box of the list's reading
    drawquestionbox();
    if (!askyesno()) return std::nullopt;
    drawpleasewait();

    std::string program = findemulator(settings.listexe);
    if (program.empty()) {
        showerror("Specified EXE file does not exist!", "Operation aborted!");
        return std::nullopt;
    }
    // Today's emulator knows no -noclones: its clone list leaves them out.
    bool todays = knowemulator(program).current;
    // What each set is, read again only when the emulator changed; Escape
    // there adds nothing.
    bool readlist = false;
    factsupdate facts = updatesetfacts(program, todays, [&readlist] {
        popscreen();
        readlist = true;
    });
    if (facts == factsupdate::stopped) return std::nullopt;
    if (readlist) drawquestionbox();
    drawpleasewait();
    listfilters filters;
    filters.leaveoutclones = todays && !settings.addclones;
    emulatorlists lists;
    if (int ending = asklists(program, settings, todays, filters, lists)) platform::endbysignal(ending);
    // A signal while the lists are walked (a dialog waiting for keys, say)
    // takes them with it.
    platform::endingfiles scratch;
    for (const char* file : lists.made) scratch.add(file);
    filters.runnable = lists.runnable ? &*lists.runnable : nullptr;

    openedfile list = openlist();
    if (!list) return std::nullopt;
    walkcounts counts = walklist(list.get(), settings, lists.clones ? &*lists.clones : nullptr, filters);
    list.reset();
    lists = {};
    if (counts.end == walkend::full) {
        showerror("WARNING! KIRALO has reached the MAXIMUM number of allowed entries!",
                  "No more games can be added! Sorry!",
                  "Operation aborted - INI file will not be updated unless you press F10!");
        return std::nullopt;
    }
    sortgames();
    deletefiles("*.kir");
    return counts;
}

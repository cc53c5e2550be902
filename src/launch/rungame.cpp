// The run of one game: the working folder filled from the game's archives,
// the stored high scores and configuration, the emulator, and the clean-up
// that leaves the disk as it was.
#include <algorithm>
#include <string>
#include <vector>

#include "db/gamedb.h"
#include "launch/archivers.h"
#include "launch/emulator.h"
#include "launch/favoritesini.h"
#include "launch/fieldtext.h"
#include "launch/launch.h"
#include "launch/leftovers.h"
#include "launch/plays.h"
#include "launch/romcheck.h"
#include "launch/storeentries.h"
#include "launch/unpacking.h"
#include "launch/stores.h"
#include "launch/workfolder.h"
#include "platform/system/clock.h"
#include "platform/terminal/cp437.h"
#include "platform/system/endings.h"
#include "platform/system/files.h"
#include "platform/system/folderlock.h"
#include "platform/terminal/keyboard.h"
#include "platform/system/links.h"
#include "platform/system/newfolder.h"
#include "platform/system/process.h"
#include "platform/system/removetree.h"
#include "platform/terminal/terminal.h"
#include "platform/picture/windowsystem.h"
#include "screen/screen.h"

namespace {

constexpr const char* exiting = "KIRALO is exiting to DOS";

struct gamerun {
    int index = 0;
    unsigned char kind = 'n';
    std::string name, base, sample, exe, title;
    bool usesbase = false;
    bool ownroms = true;
    std::string workdir;
    std::string mainfolder;   // absolute, native
    std::string workfolder;   // absolute, native, once inside
    // Today's emulator: the folder made for this run alone, which holds the
    // working folder; the way from the working folder to the main folder's
    // own folders ("..\" for the classic working folder).
    std::string emulatorpath;  // empty when there is no such program
    const emulatorinfo* emulator = nullptr;
    std::string runfolder;
    std::string upprefix = "..\\";
    std::vector<std::string> unusedstores;   // why, one line each
    std::vector<std::string> unreadstores;   // "hi", "cfg": not packed again
    platform::folderlock lock; // on the folder made, while the run uses it
    struct notpackedfile {
        std::string file, archive;
        packresult why;
    };
    std::vector<notpackedfile> notpacked;    // told after the run
    bool madefolder = false;   // the working folder is there
    bool storesout = false;    // the stores' files are unpacked
    bool romsmissing = false;  // the game was found unavailable: the database changed
    favoritesshare favorites;  // today's emulator's favourites as they stood before it ran
};

[[noreturn]] void failedchangeback() {
    messagescreen({{8, "Failed to change back to main directory!", 6}, {10, exiting, 5}});
    abnormalexit(true);
}

// Names that become paths or programs must be plain names (the program may
// also be named by its path); the first that is not, with its label, or an
// empty label when all are.
std::pair<const char*, std::string> firstbadname(const gamerun& run) {
    if (!plainname(run.name)) return {"name", run.name};
    if (!plainname(run.exe) && !namesbypath(run.exe)) return {"EXE name", run.exe};
    std::vector<std::pair<const char*, std::string>> names;
    if (run.kind != 'n' && run.usesbase) names.push_back({"base name", run.base});
    bool samples = run.kind != 'n' && !isunset(run.sample.c_str()) && optionsof(run.index)[2] != '0';
    if (samples) names.push_back({"sample name", run.sample});
    for (const auto& n : names)
        if (!plainname(n.second)) return n;
    return {"", ""};
}

bool refused(const gamerun& run) {
    auto [label, value] = firstbadname(run);
    if (!*label) return false;
    messagescreen({{8, "Game '" + shortened(run.title, 58) + "' cannot be run!", 6},
                   {10, std::string("Its ") + label + " '" + shortened(value, 33) + "' is not a plain file name....", 6},
                   {12, "Nothing has been changed.", 5}});
    return true;
}

bool todays(const gamerun& run) { return run.emulator && run.emulator->current; }

// Inside the working folder just entered: it must be a folder of the main
// folder itself (for today's emulator, of the run's own folder), not one
// reached through a link.
bool insideworkfolder(const gamerun& run) {
    std::string here = platform::currentdir();
    std::string start = (todays(run) ? run.runfolder : run.mainfolder) + "/";
    return here.size() > start.size() && here.compare(0, start.size(), start) == 0 &&
           here.find('/', start.size()) == std::string::npos;
}

void enterworkfolder(gamerun& run) {
    bool entered = platform::makedir(run.workdir) && platform::changedir(run.workdir);
    if (entered && !insideworkfolder(run)) {
        platform::changedir(run.mainfolder);
        entered = false;
    }
    if (!entered) {
        messagescreen({{8, "Failed to change to game directory!", 6},
                       {10, "Game directory '" + run.workdir + "' could not be created....", 6},
                       {12, exiting, 5}});
        abnormalexit(false);
    }
    run.madefolder = true;
    run.workfolder = platform::currentdir();
    if (!todays(run)) run.lock.take(".");
}

// The folder prefix ("..\roms\" or the alternative folder and "\") under
// which the archive lies, or empty when it lies in neither.
std::string findarchive(const char* mainprefix, const std::string& altfolder, const std::string& file) {
    if (fileexists(mainprefix + file)) return mainprefix;
    if (!isunset(altfolder.c_str()) && fileexists(altfolder + "\\" + file)) return altfolder + "\\";
    return "";
}

// Back in the main folder from the working folder.
void leaveworkfolder(const gamerun& run) {
    if (!platform::changedir(todays(run) ? run.mainfolder : std::string(".."))) failedchangeback();
}

// What the clean-up removes: the working folder, or the folder made for
// today's run.
const std::string& madefolder(const gamerun& run) { return todays(run) ? run.runfolder : run.workdir; }

// The alternative folder as it is seen from the working folder: for
// today's run, from the main folder's own level.
std::string alternative(const gamerun& run, const std::string& text) {
    return todays(run) ? alternativefolder(run.mainfolder, text) : text;
}

// The missing-ROM path: the game cannot be run, and the list shows that.
void romsmissing(gamerun& run, const std::string& set) {
    messagescreen({{8, "ROM files do not exist!", 6},
                   {10, "Failed to find " + set + archivecmds.archiveext + "in the ROMS directory....", 6}});
    leaveworkfolder(run);
    platform::removetree(madefolder(run));
    run.madefolder = false;
    checkgame(run.index);
    run.romsmissing = true;
}

// The run ends here when an archive would not fit on the disk or its
// unpacking was stopped: the working folder goes. In the working folder,
// the links an archive put there go before the next archiver writes its
// messages there and before the emulator reads it (the folder is the
// run's own, so every one can go).
bool unpack(gamerun& run, const std::string& archive) {
    if (unpackarchive(archive, run.mainfolder) == unpackend::done) {
        platform::removelinks(".");
        return true;
    }
    leaveworkfolder(run);
    platform::removetree(madefolder(run));
    run.madefolder = false;
    return false;
}

bool unpacksamples(gamerun& run) {
    if (isunset(run.sample.c_str()) || optionsof(run.index)[2] == '0') return true;
    std::string file = run.sample + archiveextension();
    std::string folder = findarchive((run.upprefix + "samples\\").c_str(),
                                     alternative(run, fieldtext(gamedb.feoptions.altsampledir)), file);
    if (folder.empty()) {
        messagescreen({{8, "Sample files do not exist!", 6},
                       {10, "Failed to find " + run.sample + archivecmds.archiveext + "in the SAMPLES directory....", 6},
                       {12, "MAME will run without sampled sound!", 5}});
        return true;
    }
    return unpack(run, folder + file);
}

// Steps in the working folder; false when the ROMs are missing, or an
// unpacking did not finish, and the run ends.
bool fillworkfolder(gamerun& run) {
    setarchivecmds(run.kind);
    enterworkfolder(run);
    std::string altroms = alternative(run, fieldtext(gamedb.feoptions.altromdir));
    std::string roms = run.upprefix + "roms\\";
    std::string ownfile = run.name + archiveextension();
    std::string ownfolder = findarchive(roms.c_str(), altroms, ownfile);
    if (ownfolder.empty()) {
        if (!run.usesbase) return romsmissing(run, run.name), false;
        run.ownroms = false;
    }
    if (run.usesbase) {
        std::string basefile = run.base + archiveextension();
        std::string basefolder = findarchive(roms.c_str(), altroms, basefile);
        if (basefolder.empty()) return romsmissing(run, run.base), false;
        if (!unpack(run, basefolder + basefile)) return false;
    }
    if (run.ownroms && !unpack(run, ownfolder + ownfile)) return false;
    if (!unpacksamples(run)) return false;
    leaveworkfolder(run);
    return true;
}

// A loose file of the game that is newer than its entry (a run that could
// not pack it left it) is not overwritten by the entry: it stays, and is
// packed after the run.
void unpackstore(gamerun& run, const std::string& store, const char* ext) {
    std::string why;
    std::string archive = usablestore(store, run.mainfolder, why);
    if (!why.empty()) run.unusedstores.push_back(why);
    if (archive.empty()) return;
    setlooseaside(store, run.name + ext);
    bool unpacked = unpackstoreentries(archive, store, run.name, true, run.mainfolder);
    putlooseback(store, run.name + ext);
    if (unpacked) return;
    // The emulator starts without what the store holds: its new file stays
    // beside the store rather than replace the entry it never read.
    run.unreadstores.push_back(store);
    run.unusedstores.push_back("Store " + archive + " is not used: " + run.name + "'s entries cannot be unpacked.");
}

void packstore(gamerun& run, const std::string& store, const char* ext) {
    if (std::find(run.unreadstores.begin(), run.unreadstores.end(), store) != run.unreadstores.end()) return;
    std::string why;
    std::string archive = usablestore(store, run.mainfolder, why);
    if (archive.empty()) return;
    std::string name = run.name + ext;
    packresult packed = packstorefile(archive, store, name, true, run.mainfolder);
    if (packed == packresult::failed || packed == packresult::link)
        run.notpacked.push_back({store + "\\" + name, archive, packed});
}

// Today's emulator reads the working folder through the folder that holds
// it.
todaysfolders todaysfoldersof(const gamerun& run) {
    todaysfolders folders;
    folders.main = run.mainfolder;
    folders.workparent = run.runfolder;
    return folders;
}

// The line under the emulator's messages after it failed.
std::string failedrunline(const platform::runresult& result) {
    std::string how = result.signal != 0 ? "was ended by signal " + std::to_string(result.signal)
                                         : "ended with status " + std::to_string(result.status);
    return "\nThe emulator " + how + ". Press a key to return to the list of games.\n";
}

// After a failed run of today's emulator: what its own check finds wrong
// with the game's ROM files, under its messages (they stay on the screen
// meanwhile); nothing more when it finds the set fit to run.
void tellromcheck(const gamerun& run, const commandwords& words) {
    verifiedset result = checkoneset(run.emulatorpath, rompathof(words), run.name);
    if (result.state != romstate::bad) return;
    platform::terminal& t = platform::term();
    t.print("\nThe emulator's check of the ROM set " + run.name + " finds it bad:\n");
    constexpr int shown = 12;
    int lines = 0;
    std::string_view faults = result.faults;
    for (; !faults.empty(); ++lines) {
        std::size_t end = faults.find('\n');
        if (lines < shown) t.print("  " + std::string(faults.substr(0, end)) + "\n");
        faults = end == std::string_view::npos ? std::string_view() : faults.substr(end + 1);
    }
    if (lines > shown) t.print("  and " + std::to_string(lines - shown) + " more\n");
}

void cannotstart(const std::string& exe) {
    messagescreen({{8, "Failed to start the emulator!", 6},
                   {10, "Program '" + shortenedpath(exe, 35) + "' was not found or cannot be run....", 6}});
}

// The emulator in the main folder, on the terminal; an error status keeps
// its messages on the screen until a key is pressed. A run that started
// counts as a play, with the favourites marked in the emulator's own menu
// taken; true then.
bool runemulator(const gamerun& run) {
    if (run.emulatorpath.empty()) return cannotstart(run.exe), false;
    emulatorwords line = todays(run) ? buildtodayscmdline(run.index, *run.emulator, todaysfoldersof(run))
                                     : buildcmdline(run.index);
    if (platform::heldending()) return false;
    // The arguments leave the program's code page for the system's UTF-8.
    commandwords words;
    for (const std::string& arg : line) words.push_back(platform::cp437toutf8(arg));
    words[0] = run.emulatorpath;
    platform::runoptions options;
    options.terminalinput = true;
    options.owngroup = true;
    options.stoppable = true;
    platform::term().suspend();
    // What stood on the terminal before (an earlier run's messages) is not
    // this run's.
    platform::term().clearconsole();
    std::int64_t start = platform::millisecondsnow();
    platform::runresult result = platform::runprogram(words, options);
    std::int64_t ran = platform::millisecondsnow() - start;
    int low = result.status & 0xff;
    bool error = result.started && (result.signal != 0 || (low != 0 && low != 255));
    if (error && !platform::heldending()) {
        if (todays(run)) tellromcheck(run, words);
        platform::term().print(failedrunline(result));
        platform::waitkey();
    }
    platform::term().resume();
    if (!result.started) return cannotstart(run.exe), false;
    recordplay(run.name, ran);
    if (todays(run)) takefavorites(run.favorites);
    return true;
}

void cleanworkfolder(const gamerun& run) {
    clearscreen(0x07);
    removeworkfolder(madefolder(run));
}

// Today's emulator draws in a window or on the console's own screen; with
// neither it would run unseen, and only SIGKILL would end it.
bool nodisplay(const gamerun& run) {
    if (!todays(run) || platform::haswindowsystem() || platform::onvirtualconsole()) return false;
    messagescreen({{8, "The emulator has no display to draw on!", 6},
                   {10, "Start KIRALO in a terminal of the desktop (DISPLAY or WAYLAND_DISPLAY)", 6},
                   {12, "or on a Linux console. Nothing has been changed.", 5}});
    return true;
}

// Today's emulator finds the working folder through the folder that
// holds it: a new folder made for this run alone, so that nothing that
// was there before is ever unpacked into or removed.
bool makerunfolder(gamerun& run) {
    run.runfolder = platform::maketempfolder(run.mainfolder, runfolderprefix);
    if (run.runfolder.empty()) {
        messagescreen({{8, "Failed to make a working folder for the game!", 6},
                       {10, "Check free disk space and the main folder's permissions....", 6},
                       {12, "Nothing has been changed.", 5}});
        return false;
    }
    run.madefolder = true;
    run.lock.take(run.runfolder);
    run.workdir = run.runfolder + "/" + (run.usesbase ? run.base : run.name);
    run.upprefix = run.mainfolder + "/";
    return true;
}

// Ready to fill the working folder; false when the run cannot go on.
bool prepareworkfolder(gamerun& run) {
    if (todays(run)) return makerunfolder(run);
    run.workdir = run.usesbase ? run.base : run.name;
    return !workfoldertaken(run.workdir);
}

// The run under way, for an end of the program in the middle of it.
gamerun* unfinished = nullptr;

// The program ends during the run (the keyboard is gone): what the run
// took out is put back, quietly, from the main folder.
void finishunfinished() {
    gamerun* run = unfinished;
    unfinished = nullptr;
    if (!run || !platform::changedir(run->mainfolder)) return;
    if (run->storesout) {
        if (todays(*run)) taketodaysscores(run->name);
        packstore(*run, "cfg", ".cfg");
        packstore(*run, "hi", ".hi");
    }
    if (run->madefolder) platform::removetree(madefolder(*run));
}

class unfinishedrun {
public:
    explicit unfinishedrun(gamerun& run) {
        unfinished = &run;
        platform::setendingwork(finishunfinished);
    }
    ~unfinishedrun() {
        unfinished = nullptr;
        platform::setendingwork(nullptr);
    }
    unfinishedrun(const unfinishedrun&) = delete;
    unfinishedrun& operator=(const unfinishedrun&) = delete;
};

// True when the ROMs were missing: the game's flag changed, and the
// database is to be saved.
bool runone(int i) {
    const gamerecord& game = gamedb.records[i];
    gamerun run;
    unfinishedrun guard(run);
    run.index = i;
    run.kind = archivekind(optionsof(i)[3]);
    run.name = fieldtext(game.name);
    run.base = fieldtext(game.base);
    run.sample = fieldtext(game.sample);
    run.exe = fieldtext(game.exe);
    run.title = fieldtext(game.title);
    run.usesbase = !isunset(run.base.c_str());
    run.mainfolder = platform::currentdir();
    clearscreen(0x07);
    if (refused(run)) return false;
    run.emulatorpath = findemulator(run.exe.c_str());
    if (!run.emulatorpath.empty()) run.emulator = &knowemulator(run.emulatorpath);
    if (nodisplay(run)) return false;
    removeleftruns();
    if (run.kind != 'n' && !prepareworkfolder(run)) return false;
    if (run.kind != 'n' && !fillworkfolder(run)) return run.romsmissing;
    run.storesout = true;
    unpackstore(run, "hi", ".hi");
    unpackstore(run, "cfg", ".cfg");
    if (todays(run)) placetodaysscores(run.name);
    if (todays(run) && !platform::heldending()) {
        run.favorites = putfavorites(run.emulatorpath, *run.emulator, run.mainfolder);
        tellfavorites(run.favorites);
    }
    // kiralo.own written once: the play and the favourites of both files.
    if (runemulator(run) || run.favorites.adopted) saveowngames();
    hidecursor();
    platform::delay(800);
    platform::discardkeys();
    if (todays(run)) taketodaysscores(run.name);
    packstore(run, "cfg", ".cfg");
    packstore(run, "hi", ".hi");
    run.storesout = false;
    if (run.kind != 'n') cleanworkfolder(run);
    run.madefolder = false;
    tellunusedstores(run.unusedstores, run.mainfolder);
    for (const auto& n : run.notpacked) tellnotpacked(n.file, n.archive, n.why);
    return false;
}

}  // namespace

// TERM, HUP, INT and QUIT wait until the emulator is ended, the stores are packed
// and the working folder is gone; then they end the program.
bool rungame(int i) {
    if (gamedb.count <= 0 || i < 0 || i >= gamedb.count || optionsof(i)[availslot] != 'y') return false;
    int ending = 0;
    bool changed = false;
    {
        platform::holdendings held;
        changed = runone(i);
        ending = platform::heldending();
    }
    if (ending) platform::endbysignal(ending);
    return changed;
}

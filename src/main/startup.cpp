// Program entry and its last word: the console start, the backup and the
// reading of the database file, the main loop, and the closing lines.
#include <cstdio>
#include <optional>
#include <string>
#include <utility>

#include "autoadd/factsupdate.h"
#include "browser/browser.h"
#include "db/factsfile.h"
#include "db/gamedb.h"
#include "db/inifile.h"
#include "db/settings.h"
#include "db/sidefile.h"
#include "main/startup.h"
#include "platform/system/clock.h"
#include "platform/system/files.h"
#include "platform/terminal/realterminal.h"
#include "platform/terminal/terminal.h"
#include "screen/screen.h"

namespace {

// Why "C" could not make the empty file.
const char* notcreated(platform::writeproblem problem) {
    switch (problem) {
    case platform::writeproblem::danglinglink:
        return "\n\nFailed to create a new file. KIRALO.INI is a link to a file that does not exist!\n\n";
    case platform::writeproblem::readonlyfile:
    case platform::writeproblem::notafile:
        return "\n\nFailed to create a new file. KIRALO.INI is there but cannot be read!\n\n";
    case platform::writeproblem::readonlyfolder:
        return "\n\nFailed to create a new file. This folder may not be written to!\n\n";
    default: return "\n\nFailed to create a new file. Disk full?\n\n";
    }
}

[[noreturn]] void shutdown() {
    closescreen();
    textmode();
    showcursor();
    platform::term().print(closinglines);
    platform::exitprocess(0);
}

}  // namespace

std::string missingfileprompt() {
    platform::terminal& t = platform::term();
    t.print("\n\nCan't open KIRALO.INI! File is missing or broken....\n");
    t.print("\nOptions :\n  (C)reate a New File\n  (E)xit back to DOS\n\n");
    if (consolechoice("CE") == 'E') endwithmessage("\n\nOkay, exiting. Please read documentation.\n\n", 1);
    // A new file only: a kiralo.ini that exists but could not be read (a
    // folder, or a file without read permission) is never cut to nothing.
    std::optional<std::string> bytes;
    if (std::FILE* made = platform::openfile(inifilename, "wbx")) {
        std::fclose(made);
        bytes = platform::readfile(inifilename);
    }
    if (!bytes) endwithmessage(notcreated(platform::whynotcreated(inifilename)), 1);
    return *bytes;
}

void endwithmessage(const char* message, int status) {
    platform::term().print(message);
    closescreen();
    platform::exitprocess(status);
}

void endoutofmemory() {
    closescreen();
    platform::term().print("\n\nNot enough memory for KIRALO to go on! Exiting....\n\n");
    platform::exitprocess(1);
}

std::optional<std::string> readdatabase() {
    long size = platform::filelength(inifilename);
    if (size > 0 && static_cast<unsigned long>(size) > maxinibytes) {
        static const std::string toolarge = "\n\nKIRALO.INI is too large to be a database of games (KIRALO holds at most " +
                                            std::to_string(maxgames) + ")! Nothing was read.\n\n";
        endwithmessage(toolarge.c_str(), 2);
    }
    return platform::readfile(inifilename);
}

void kiralomain() {
    if (!platform::canshowscreen()) {
        platform::term().print("KIRALO cannot show its screen on this terminal (TERM=dumb): it needs one that can\n"
                               "place text anywhere, such as xterm, tmux or the Linux console.\n");
        platform::exitprocess(1);
    }
    platform::startconsole();
    initscreen();
    platform::seedrandom(static_cast<unsigned>(platform::calendartime() / 2));
    // Nothing is written before the terminal can show the screen.
    platform::term().waitforroom();
    takefolder();
    // What each set is comes first: it decides which of today's sets are
    // available. A missing or damaged facts file leaves none known, and the
    // emulator's list is read again when it is next needed.
    readfactsfile(factsfilename, setfactsdb, setfactsorigin);
    updatesetfactsatstart();
    // The file is read once: the backup is made of the same bytes as are
    // loaded. A file made at the prompt is empty, and no backup is made.
    std::optional<std::string> bytes = readdatabase();
    if (bytes) openstart(std::move(*bytes));
    else loadini(missingfileprompt());
    sortgames();
    // A missing or damaged side file leaves every setting at its default.
    readsidefile(sidefilename, sidesettings);
    openowngames();
    // Where the user left off: the next start selects the same game.
    leftoff left = browse({lastgamesetting(), lastrowsetting()});
    setlastgame(left.game);
    if (!left.game.empty()) setlastrow(left.row);
    if (!onlylooking()) writesidefile(sidefilename, sidesettings);
    shutdown();
}

// Program entry and its last word: the console start, the backup and the
// opening of the database file, the main loop, and the closing lines.
#include <cstdio>

#include "browser/browser.h"
#include "browser/browserstate.h"
#include "db/gamedb.h"
#include "db/inifile.h"
#include "db/romfinder.h"
#include "main/startup.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/realterminal.h"
#include "platform/terminal.h"
#include "screen/screen.h"

namespace {

constexpr const char* inifile = "kiralo.ini";
constexpr const char* backupfile = "kirini.bak";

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

// kiralo.ini cannot be opened: offer an empty one. Returns it open for
// reading, or ends the program.
std::FILE* missingfileprompt() {
    platform::terminal& t = platform::term();
    t.print("\n\nCan't open KIRALO.INI! File is missing or broken....\n");
    t.print("\nOptions :\n  (C)reate a New File\n  (E)xit back to DOS\n\n");
    if (consolechoice("CE") == 'E') endwithmessage("\n\nOkay, exiting. Please read documentation.\n\n", 1);
    // A new file only: a kiralo.ini that exists but could not be read (a
    // folder, or a file without read permission) is never cut to nothing.
    std::FILE* file = platform::openfile(inifile, "wbx");
    if (file) {
        std::fclose(file);
        file = platform::openfile(inifile, "rb");
    }
    if (!file) endwithmessage(notcreated(platform::whynotcreated(inifile)), 1);
    return file;
}

[[noreturn]] void shutdown() {
    closescreen();
    textmode();
    showcursor();
    platform::term().print(closinglines);
    platform::exitprocess(0);
}

}  // namespace

void endwithmessage(const char* message, int status) {
    finishbackup();
    platform::term().print(message);
    closescreen();
    platform::exitprocess(status);
}

std::FILE* openini() {
    std::FILE* file = platform::openfile(inifile, "rb");
    return file ? file : missingfileprompt();
}

namespace {

// The file and its bytes as the backup read them; a file made at the
// prompt is read itself.
void openandread(std::optional<std::string_view> bytes, availabilitycheck check) {
    std::FILE* file = platform::openfile(inifile, "rb");
    if (!file) {
        bytes.reset();
        file = missingfileprompt();
    }
    readini(file, bytes, check);
    std::fclose(file);
}

}  // namespace

void kiralomain() {
    if (!platform::canshowscreen()) {
        platform::term().print("KIRALO cannot show its screen on this terminal (TERM=dumb): it needs one that can\n"
                               "place text anywhere, such as xterm, tmux or the Linux console.\n");
        platform::exitprocess(1);
    }
    // The system lists the ROM folder while the console starts and the
    // file is copied and read.
    romfinder::listromsahead();
    platform::startconsole();
    initscreen();
    platform::seedrandom(static_cast<unsigned>(platform::calendartime() / 2));
    // Nothing is written before the terminal can show the screen. A user
    // who made the terminal bigger meanwhile may have changed the folder
    // too: it is listed again.
    if (platform::term().waitforroom()) {
        romfinder::forgetromsahead();
        romfinder::listromsahead();
    }
    {
        startbackup backup(inifile, backupfile);
        openandread(backup.bytes(), availabilitycheck::bycaller);
        // The first screen comes once the backup is made.
    }
    sortgames();
    // The games of the first screen are checked before it shows, the
    // others at once after it is sent, before any key is taken.
    checkinparts check;
    check.check(0, listlines);
    browse([&check] { check.check(listlines, gamedb.count); });
    shutdown();
}

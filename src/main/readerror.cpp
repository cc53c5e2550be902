// What the user is told when kiralo.ini cannot be used as it is.
#include <string_view>

#include "db/inifile.h"
#include "main/startup.h"
#include "platform/terminal/terminal.h"

const char* const toomanyentries = "\n\nToo many entries in INI file - see documentation\n";

char readerrorchoice(bool backupoffered) {
    platform::terminal& t = platform::term();
    t.print("\n\nError reading INI file - Aborting....\n");
    t.print("KIRALO.INI may be corrupted or from a previous version (the file format has\n");
    t.print("changed a little in version 1.8 - don't panic!)\n\n");
    t.print("\nOptions :\n  (T)ry updating INI file to new format\n");
    if (backupoffered) t.print("  (B)ackup KIRINI.BAK in its place (KIRALO.INI is kept as it is)\n");
    t.print("  (E)xit back to DOS\n\n");
    char choice = consolechoice(backupoffered ? "TBE" : "TE");
    if (choice == 'E') endwithmessage("\n\nOkay, exiting. Please read documentation.\n\n", 2);
    return choice;
}

namespace {

// The prompt for an unreadable kiralo.ini, which offers the conversion of
// a file of the previous format; never returns.
[[noreturn]] void readerror() {
    // Offered again for as long as the conversion cannot read the file.
    for (;;) {
        readerrorchoice(false);
        runconversion();
    }
}

}  // namespace

void loadini(std::string_view bytes) {
    switch (readini(bytes)) {
    case readoutcome::read: return;
    case readoutcome::toomany: endwithmessage(toomanyentries, 2);
    case readoutcome::damaged: readerror();
    }
}

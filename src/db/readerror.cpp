/*
 * Ends a failed INI read: closes the caller's file, explains, and offers conversion or exit. T
 * runs convertini first; if that returns, the closing message follows as for E.
 */
#include <cstdio>

#include "db/inifile.h"
#include "main/startup.h"
#include "platform/terminal.h"

void readerror(std::FILE* file) {
    std::fclose(file);
    platform::terminal& t = platform::term();
    t.print("\n\nError reading INI file - Aborting....\n");
    t.print("KIRALO.INI may be corrupted or from a previous version (the file format has\n");
    t.print("changed a little in version 1.8 - don't panic!)\n\n");
    t.print("\nOptions :\n  (T)ry updating INI file to new format\n  (E)xit back to DOS\n\n");
    if (consolechoice("TE") == 'T') convertini();
    endwithmessage("\n\nOkay, exiting. Please read documentation.\n\n", 2);
}

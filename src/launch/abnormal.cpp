// The abnormal end after a failure that leaves the folders in doubt.
#include "launch/launch.h"
#include "platform/system/endings.h"
#include "platform/system/files.h"
#include "platform/terminal/terminal.h"
#include "screen/screen.h"

// The closing lines follow the end of the full screen, so that they stay
// on the terminal.
void abnormalexit(bool changeup) {
    // The folders are in doubt: nothing more is packed or removed.
    platform::setendingwork(nullptr);
    if (changeup) platform::changedir("..");
    if (screenbuf) clearscreen(0x07);
    showcursor();
    closescreen();
    platform::terminal& t = platform::term();
    t.print("WARNING! KIRALO exited abnormally\n\n");
    t.print("You may have to delete some files/directories manually, and new\n");
    t.print("high-scores and configuration settings may not have been stored in SETTINGS.\n\n");
    platform::exitprocess(1);
}

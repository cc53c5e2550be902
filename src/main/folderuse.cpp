// One KIRALO to a folder: the first holds a lock on the folder itself,
// which dies with its process and leaves no file behind; a second is told
// and may look without changing anything, or leave.
#include "db/inifile.h"
#include "main/startup.h"
#include "platform/system/folderlock.h"
#include "platform/terminal/terminal.h"

void takefolder() {
    static platform::folderlock held;
    if (held.take(".") || !platform::folderinuse(".")) return;
    platform::terminal& t = platform::term();
    t.print("\n\nAnother KIRALO is using this folder! This one may look, but it saves nothing.\n");
    t.print("\nOptions :\n  (L)ook without changing anything\n  (E)xit back to DOS\n\n");
    if (consolechoice("LE") == 'E') endwithmessage("\n\nOkay, exiting. Please read documentation.\n\n", 1);
    setonlylooking(true);
}

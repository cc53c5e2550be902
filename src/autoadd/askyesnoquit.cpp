/*
 * Waits for a key that answers, y or n in either case or Escape, and passes over others.
 */
#include "autoadd/autoadd.h"
#include "platform/terminal/keyboard.h"

yesnoquit askyesnoquit() {
    for (;;) {
        platform::keypress k = platform::getkey();
        // An extended key's code is a scan code, which could equal a letter's.
        if (k.extended || k.none()) continue;
        switch (k.code) {
            case 'y': case 'Y': return yesnoquit::yes;
            case 'n': case 'N': return yesnoquit::no;
            case platform::key::escape: return yesnoquit::quit;
            default: break;
        }
    }
}

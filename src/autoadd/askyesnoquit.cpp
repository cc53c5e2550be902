/*
 * Reads keys until Y, N or Escape gives the answer, skipping extended keys, whose codes are not
 * characters.
 */
#include "autoadd/autoadd.h"
#include "main/keyboard.h"

yesnoquit askyesnoquit() {
    for (;;) {
        keypress k = getkey();
        if (k.extended || !k.code) continue;
        switch (k.code) {
            case 'y': case 'Y': return yesnoquit::yes;
            case 'n': case 'N': return yesnoquit::no;
            case 27: return yesnoquit::quit;
            default: break;
        }
    }
}

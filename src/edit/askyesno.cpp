/*
 * Waits for a yes or no; other keys, Escape included, are passed over.
 */
#include "edit/edit.h"
#include "main/keyboard.h"

bool askyesno() {
    for (;;) {
        keypress key = getkey();
        if (key.extended) continue;
        if (key.code == 'Y' || key.code == 'y') return true;
        if (key.code == 'N' || key.code == 'n') return false;
    }
}

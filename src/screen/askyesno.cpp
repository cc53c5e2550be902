/*
 * Blocks on the keyboard until Y or N comes, skipping extended keys before codes are compared.
 */
#include "platform/terminal/keyboard.h"
#include "screen/screen.h"

bool askyesno() {
    for (;;) {
        platform::keypress key = platform::getkey();
        if (key.extended) continue;
        if (key.code == 'Y' || key.code == 'y') return true;
        if (key.code == 'N' || key.code == 'n') return false;
    }
}

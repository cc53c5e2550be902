/*
 * Waits until one of the offered letters is typed, in either case, and returns it as a capital.
 */
#include <cstring>

#include "main/keyboard.h"
#include "main/startup.h"
#include "platform/foldcase.h"

char consolechoice(const char* choices) {
    for (;;) {
        keypress k = getkey();
        if (k.extended) continue;
        char c = platform::upperletter(static_cast<char>(k.code));
        // strchr also finds the closing zero of choices, so a zero character is ruled out first.
        if (c != '\0' && std::strchr(choices, c)) return c;
    }
}

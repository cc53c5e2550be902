/*
 * Waits until one of the given characters is typed and returns it; letters in choices must be
 * capitals, as typed ones are raised first.
 */
#include <cstring>

#include "main/startup.h"
#include "platform/system/foldcase.h"
#include "platform/terminal/keyboard.h"

char consolechoice(const char* choices) {
    for (;;) {
        platform::keypress k = platform::getkey();
        if (k.extended) continue;
        char c = platform::upperletter(static_cast<char>(k.code));
        // The zero test is needed because strchr also finds the string's own end.
        if (c != '\0' && std::strchr(choices, c)) return c;
    }
}

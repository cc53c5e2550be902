#include <cstring>

#include "main/keyboard.h"
#include "main/startup.h"

char consolechoice(const char* choices) {
    for (;;) {
        keypress k = getkey();
        if (k.extended) continue;
        unsigned char c = k.code;
        if (c >= 'a' && c <= 'z') c = static_cast<unsigned char>(c - 'a' + 'A');
        if (std::strchr(choices, c)) return static_cast<char>(c);
    }
}

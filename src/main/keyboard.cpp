#include "main/keyboard.h"

#include "platform/clock.h"
#include "platform/endings.h"
#include "platform/terminal.h"

namespace {
// How long pollkey waits for input before it reports that no key is
// waiting: short enough for the polling loops, long enough not to spin.
constexpr int pollwait = 20;
}  // namespace

keypress pollkey() {
    platform::terminal& t = platform::term();
    if (!t.keywaiting()) {
        t.waitforinput(pollwait);
        if (!t.keywaiting()) return {0, 0};
    }
    int c = t.readkeycode();
    if (c != 0) return {0, static_cast<unsigned char>(c)};
    if (!t.keywaiting()) t.waitforinput(pollwait);
    int scancode = t.keywaiting() ? t.readkeycode() : 0;
    return {1, static_cast<unsigned char>(scancode)};
}

keypress getkey() {
    platform::terminal& t = platform::term();
    for (;;) {
        while (!t.keywaiting()) t.waitforinput(platform::waitforever);
        keypress k = pollkey();
        if (k.extended || k.code) return k;
    }
}

void waitkey() {
    platform::terminal& t = platform::term();
    if (t.keywaiting()) t.readkeycode();
    if (t.keywaiting()) t.readkeycode();
    // While a game runs, TERM and HUP are held back for the run to put
    // everything back: they end the wait too (their arrival wakes it).
    while (!t.keywaiting()) {
        if (platform::endingsheld() && platform::heldending()) return;
        t.waitforinput(platform::waitforever);
    }
    if (t.keywaiting()) t.readkeycode();
    if (t.keywaiting()) t.readkeycode();
    platform::delay(50);
}

void discardkeys() {
    platform::terminal& t = platform::term();
    while (t.keywaiting()) t.readkeycode();
}

#include "platform/terminal/keyboard.h"

#include "platform/system/clock.h"
#include "platform/system/endings.h"
#include "platform/terminal/terminal.h"

namespace platform {

namespace {
// How long pollkey waits for input before it reports that no key is
// waiting: short enough for the polling loops, long enough not to spin.
constexpr int pollwait = 20;
}  // namespace

keypress pollkey() {
    terminal& t = term();
    if (!t.keywaiting()) {
        t.waitforinput(pollwait);
        if (!t.keywaiting()) return {};
    }
    return t.readkey();
}

keypress getkey() {
    terminal& t = term();
    for (;;) {
        while (!t.keywaiting()) t.waitforinput(waitforever);
        keypress k = pollkey();
        if (!k.none()) return k;
    }
}

void waitkey() {
    terminal& t = term();
    consumekey();
    // While a game runs, the ending signals are held back for the run to
    // put everything back: they end the wait too (their arrival wakes it).
    while (!t.keywaiting()) {
        if (endingsheld() && heldending()) return;
        t.waitforinput(waitforever);
    }
    consumekey();
    delay(50);
}

void discardkeys() {
    terminal& t = term();
    while (t.keywaiting()) t.readkey();
}

void consumekey() {
    terminal& t = term();
    if (!t.keywaiting() || t.readkey().extended) return;
    if (t.keywaiting()) t.readkey();
}

}  // namespace platform

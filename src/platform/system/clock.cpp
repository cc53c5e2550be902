/*
 * Sleeps, tells calendar and monotonic time, and hands out the C library's random numbers. Delays
 * share two variables: a switch that skips the sleep and a running total. The total grows before
 * the switch is tested, so skipped delays count too.
 */
#include "platform/system/clock.h"

#include "platform/terminal/terminal.h"

#include <time.h>

#include <cstdlib>

namespace platform {

namespace {
bool instantdelays = false;
std::int64_t asked = 0;
}  // namespace

// What was drawn stands through the pause.
void delay(int milliseconds) {
    term().flush();
    if (milliseconds <= 0) return;
    asked += milliseconds;
    if (instantdelays) return;
    // 1500 splits into 1 s and 500000000 ns.
    timespec span{milliseconds / 1000, (milliseconds % 1000) * 1000000L};
    // A signal cuts the sleep short; span then holds the rest, which is slept next.
    while (nanosleep(&span, &span) != 0) {
    }
}

void setinstantdelays(bool instant) { instantdelays = instant; }
std::int64_t delayedtotal() { return asked; }

std::int64_t calendartime() { return static_cast<std::int64_t>(::time(nullptr)); }

std::string localdatetime(std::int64_t seconds) {
    time_t when = static_cast<time_t>(seconds);
    tm local{};
    if (!localtime_r(&when, &local)) return "";
    char text[32];
    std::size_t length = strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return std::string(text, length);
}

void seedrandom(unsigned seed) { std::srand(seed); }
int drawrandom() { return std::rand(); }

std::int64_t millisecondsnow() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

}  // namespace platform

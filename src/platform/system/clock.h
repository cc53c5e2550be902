// Delays, calendar time and the run-time library's pseudo-random generator.
#pragma once
#include <cstdint>
#include <string>

namespace platform {

// Pauses for the time given; instant while delays are switched off (tests).
void delay(int milliseconds);
void setinstantdelays(bool instant);
// Total milliseconds asked for through delay() (also when instant).
std::int64_t delayedtotal();

// Calendar time in seconds.
std::int64_t calendartime();
// A calendar time as the local date and time, "2027-01-01 14:02:05".
std::string localdatetime(std::int64_t seconds);

// The run-time library's generator: seed, and draws from 0 to 2147483647.
void seedrandom(unsigned seed);
int drawrandom();

// A monotonic clock in milliseconds.
std::int64_t millisecondsnow();

}  // namespace platform

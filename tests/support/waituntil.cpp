/*
 * Polls a condition between sleeps: a limit of 100 ms allows three questions, after 0, 50 and 100
 * ms slept.
 */
#include "support/waituntil.h"

#include <chrono>
#include <thread>

bool waituntil(const std::function<bool()>& done, int milliseconds) {
    for (int waited = 0; waited <= milliseconds; waited += 50) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

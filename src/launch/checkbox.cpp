/*
 * Turns the state of a ROM set check into the texts and bar of a progress box.
 */
#include "launch/checkbox.h"

#include <string>

#include "screen/progress.h"
#include "screen/screen.h"

namespace {

constexpr progressbox checkbox = {12, 8, 56, "Checking the ROM sets", "ESC - Stop, keeping what was checked"};

std::string placetext(const checkprogress& p) {
    // Without a known total the fraction stands in; the cast cuts off decimals, so 0.427 gives
    // "about 42%".
    if (p.total > 0) return std::to_string(p.place) + " of " + std::to_string(p.total);
    return "about " + std::to_string(static_cast<int>(p.fraction * 100)) + "%";
}

}  // namespace

void drawcheckbox(const checkprogress& p) {
    std::string counts = "Good " + std::to_string(p.good) + "   Best available " + std::to_string(p.bestavailable) +
                         "   Bad " + std::to_string(p.bad);
    drawprogress(checkbox, p.set + "   " + placetext(p), p.fraction, schemeattr(1), counts);
}

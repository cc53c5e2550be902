/*
 * Gives typed access to the lines held in sidesettings. Each getter parses the stored word anew
 * and falls back to a default when it is missing or unknown; each setter first asks its getter and
 * changes nothing when the value already reads the same. Everything here works in memory; writing
 * the file is a separate step.
 */
#include "db/settings.h"

#include <array>
#include <string>

sidefile sidesettings;

namespace {

constexpr std::string_view picturekey = "pictures";
constexpr std::string_view lastgamekey = "lastgame";
constexpr std::string_view lastrowkey = "lastrow";
// In the order of pictureplace's enumerators, since the index is cast to and from them.
constexpr std::array<std::string_view, 3> picturewords = {"auto", "window", "terminal"};

}  // namespace

pictureplace picturesetting() {
    std::string word = sidesettings.value(picturekey);
    for (std::size_t place = 0; place < picturewords.size(); ++place)
        if (word == picturewords[place]) return static_cast<pictureplace>(place);
    return pictureplace::automatic;
}

void setpicturesetting(pictureplace place) {
    // A missing or unknown word already reads as automatic, so choosing automatic then adds no
    // line.
    if (place == picturesetting()) return;
    sidesettings.set(picturekey, picturewords[static_cast<std::size_t>(place)]);
}

bool yesnosetting(std::string_view key, bool fallback) {
    std::string word = sidesettings.value(key);
    if (word == "yes") return true;
    if (word == "no") return false;
    return fallback;
}

void setyesnosetting(std::string_view key, bool value, bool fallback) {
    if (value == yesnosetting(key, fallback)) return;
    sidesettings.set(key, value ? "yes" : "no");
}

std::string lastgamesetting() { return sidesettings.value(lastgamekey); }

void setlastgame(std::string_view name) {
    // A name that would break its line is not kept.
    if (name == lastgamesetting() || name.find_first_of("\r\n") != std::string_view::npos) return;
    sidesettings.set(lastgamekey, name);
}

int lastrowsetting() {
    std::string text = sidesettings.value(lastrowkey);
    // At most two digits pass, so stoi cannot throw: "07" gives 7, "100" gives 0.
    if (text.empty() || text.size() > 2 || text.find_first_not_of("0123456789") != std::string::npos) return 0;
    return std::stoi(text);
}

void setlastrow(int row) {
    if (row != lastrowsetting()) sidesettings.set(lastrowkey, std::to_string(row));
}

#include "db/settings.h"

#include <array>
#include <string>

sidefile sidesettings;

namespace {

constexpr std::string_view picturekey = "pictures";
constexpr std::string_view lastgamekey = "lastgame";
constexpr std::array<std::string_view, 3> picturewords = {"auto", "window", "terminal"};

}  // namespace

pictureplace picturesetting() {
    std::string word = sidesettings.value(picturekey);
    for (std::size_t place = 0; place < picturewords.size(); ++place)
        if (word == picturewords[place]) return static_cast<pictureplace>(place);
    return pictureplace::automatic;
}

void setpicturesetting(pictureplace place) {
    if (place == picturesetting()) return;
    sidesettings.set(picturekey, picturewords[static_cast<std::size_t>(place)]);
}

std::string lastgamesetting() { return sidesettings.value(lastgamekey); }

void setlastgame(std::string_view name) {
    // A name that would break its line is not kept.
    if (name == lastgamesetting() || name.find_first_of("\r\n") != std::string_view::npos) return;
    sidesettings.set(lastgamekey, name);
}

// The view as kept in kiralo.cfg: one "view_..." line a setting, written
// only when it differs from the default.
#include <array>
#include <charconv>
#include <string>
#include <string_view>

#include "db/settings.h"
#include "db/views.h"

namespace {

// A word's place in its table is the value of its enumerator in views.h, so table and enum must
// keep the same order and length. The first word stands for the default. Changing a word makes a
// line already kept with the old one read back as the default.
constexpr std::array<std::string_view, 3> workingwords = {"all", "playable", "good"};
constexpr std::array<std::string_view, 3> clonewords = {"all", "parents", "folded"};
constexpr std::array<std::string_view, 4> romwords = {"any", "fine", "bad", "unchecked"};
constexpr std::array<std::string_view, 3> orientationwords = {"any", "horizontal", "vertical"};
constexpr std::array<std::string_view, 7> orderwords = {"title",      "year",          "manufacturer",
                                                         "name",       "mostplayed",    "longestplayed",
                                                         "recentlyplayed"};

template <class E, std::size_t N>
E fromword(const std::array<std::string_view, N>& words, std::string_view key) {
    // The match is exact, capitals included. "playable" is found at 1 and becomes
    // workingchoice::playable; a missing or unknown word falls through to enumerator 0, which is
    // the default of these settings in viewsettings.
    std::string word = sidesettings.value(key);
    for (std::size_t i = 0; i < N; ++i)
        if (word == words[i]) return static_cast<E>(i);
    return static_cast<E>(0);
}

template <class E, std::size_t N>
std::string_view toword(const std::array<std::string_view, N>& words, E value) {
    // The index is not checked, so the value must be one of the enumerators the table covers.
    return words[static_cast<std::size_t>(value)];
}

int number(std::string_view key) {
    std::string text = sidesettings.value(key);
    int value = 0;
    auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text: "1985" is taken, while "1985x" stops before the end and
    // gives 0, as do an empty text, a negative number and one above 9999. For players and years 0
    // means no limit, so a damaged line narrows nothing.
    if (problem != std::errc() || end != text.data() + text.size() || value < 0 || value > 9999) return 0;
    return value;
}

bool yes(std::string_view key) { return sidesettings.value(key) == "yes"; }

// A setting's line is set when it differs from what the file holds, so a
// file is not changed by a view that is the same; a setting at its default
// adds no line.
void keep(std::string_view key, std::string_view value, std::string_view fallback) {
    std::string held = sidesettings.value(key);
    // An empty held value counts as a missing line. With nothing held, players "0" writes nothing;
    // with "2" held, going back to "0" does set the line, since otherwise the old 2 would come
    // back on the next load.
    if (held == value || (held.empty() && value == fallback)) return;
    sidesettings.set(key, value);
}

}  // namespace

// Keys and words must match those keptview reads, and each fallback must be what a missing line
// reads back as. A fallback other than that would leave a chosen value unwritten and lose it.
void putview(const viewsettings& view) {
    keep("view_available", view.availableonly ? "yes" : "no", "no");
    keep("view_working", toword(workingwords, view.working), workingwords[0]);
    keep("view_clones", toword(clonewords, view.clones), clonewords[0]);
    keep("view_favourites", view.favouritesonly ? "yes" : "no", "no");
    keep("view_played", view.neverplayed ? "never" : "any", "any");
    keep("view_roms", toword(romwords, view.roms), romwords[0]);
    keep("view_genre", view.genre, "");
    keep("view_mature", view.mature ? "yes" : "no", "no");
    keep("view_players", std::to_string(view.players), "0");
    keep("view_orientation", toword(orientationwords, view.orientation), orientationwords[0]);
    keep("view_control", view.control, "");
    keep("view_yearfrom", std::to_string(view.yearfrom), "0");
    keep("view_yearto", std::to_string(view.yearto), "0");
    keep("view_manufacturer", view.manufacturer, "");
    keep("view_order", toword(orderwords, view.order), orderwords[0]);
}

// Each member is set from its own key, so a setting added to viewsettings has to be added both
// here and in putview to be kept.
viewsettings keptview() {
    viewsettings view;
    view.availableonly = yes("view_available");
    view.working = fromword<workingchoice>(workingwords, "view_working");
    view.clones = fromword<clonechoice>(clonewords, "view_clones");
    view.favouritesonly = yes("view_favourites");
    view.neverplayed = sidesettings.value("view_played") == "never";
    view.roms = fromword<romchoice>(romwords, "view_roms");
    view.genre = sidesettings.value("view_genre");
    view.mature = yes("view_mature");
    view.players = number("view_players");
    view.orientation = fromword<orientationchoice>(orientationwords, "view_orientation");
    view.control = sidesettings.value("view_control");
    view.yearfrom = number("view_yearfrom");
    view.yearto = number("view_yearto");
    view.manufacturer = sidesettings.value("view_manufacturer");
    view.order = fromword<listorder>(orderwords, "view_order");
    return view;
}

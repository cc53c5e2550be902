// The settings kept in the side file (kiralo.cfg), read once at start-up.
#pragma once
#include <string>
#include <string_view>

#include "db/sidefile.h"

// The side file as read at start-up, with the changes made since.
extern sidefile sidesettings;

// Where F6 draws a picture: automatic is the terminal when it shows
// pixels, else the window when there is a display, else the terminal.
enum class pictureplace { automatic, window, terminal };

// "pictures=auto", "window" or "terminal"; anything else is automatic.
pictureplace picturesetting();
void setpicturesetting(pictureplace place);

// A yes/no setting: "yes" or "no"; anything else is the fallback.
bool yesnosetting(std::string_view key, bool fallback);
// Sets it; a line that already reads as the value is left as it is.
void setyesnosetting(std::string_view key, bool value, bool fallback);
// The set name of the game selected when the program last ended by
// Escape; empty when none is kept.
std::string lastgamesetting();
void setlastgame(std::string_view name);
// The screen row its line stood on then; 0 when none is kept.
int lastrowsetting();
void setlastrow(int row);

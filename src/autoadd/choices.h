// The Auto-Add options dialog's yes/no choices: each line's label and the
// key that keeps it in the side file, in the dialog's order.
#pragma once
#include <array>
#include <string_view>

#include "autoadd/autoadd.h"

struct yesnochoice {
    const char* label;
    std::string_view key;
    bool autoaddsettings::*member;
};

inline constexpr std::array<yesnochoice, 8> yesnochoices = {{
    {"Confirm every game found", "autoadd_confirmeach", &autoaddsettings::confirmeach},
    {"Edit each game straight away", "autoadd_editeach", &autoaddsettings::editeach},
    {"Add games you don't have", "autoadd_addmissing", &autoaddsettings::addmissing},
    {"Add clones", "autoadd_addclones", &autoaddsettings::addclones},
    {"Call -listclones for Base", "autoadd_listclones", &autoaddsettings::listclones},
    {"Add mechanical sets", "autoadd_addmechanical", &autoaddsettings::addmechanical},
    {"Add BIOS sets", "autoadd_addbios", &autoaddsettings::addbios},
    {"Add sets that do not work", "autoadd_addnotworking", &autoaddsettings::addnotworking},
}};

inline constexpr std::string_view prefixkey = "autoadd_prefix";
inline constexpr std::string_view listexekey = "autoadd_listexe";

// A prefix is empty or one printable character from 33 to 127, in upper case.
void normaliseprefix(char* prefix);
// The emulator program is never empty and is in upper case.
void normaliseexe(char* exe);

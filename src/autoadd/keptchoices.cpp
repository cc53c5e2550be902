// The Auto-Add choices kept in the side file from one run to the next.
#include <algorithm>
#include <string>

#include "autoadd/autoadd.h"
#include "autoadd/choices.h"
#include "db/gamedb.h"
#include "db/settings.h"
#include "platform/system/foldcase.h"

namespace {

// What the EXE field can hold and the side file keeps as plain text.
bool plainexe(const std::string& text) {
    // The field has 9 bytes, one of them for the closing zero, so a name of up to 8 characters
    // passes; an empty one, a longer one or one with a blank or a control byte is refused whole.
    return !text.empty() && text.size() < sizeof autoaddsettings::listexe &&
           std::all_of(text.begin(), text.end(), [](char c) { return c > 32 && c < 127; });
}

}  // namespace

void normaliseprefix(char* prefix) {
    unsigned char c = static_cast<unsigned char>(prefix[0]);
    if (c < 33 || c > 127) prefix[0] = 0;
    else prefix[0] = platform::upperletter(prefix[0]);
    prefix[1] = 0;
}

void normaliseexe(char* exe) {
    if (!exe[0]) setfield(exe, sizeof autoaddsettings::listexe, "MAME");
    for (char* c = exe; *c; ++c) *c = platform::upperletter(*c);
}

autoaddsettings keptchoices() {
    const autoaddsettings defaults;
    autoaddsettings settings;
    for (const yesnochoice& choice : yesnochoices)
        settings.*choice.member = yesnosetting(choice.key, defaults.*choice.member);
    std::string prefix = sidesettings.value(prefixkey);
    // Only a value of exactly one character is taken. A longer one is ignored, not cut to its
    // first letter, and leaves the default, no prefix.
    if (prefix.size() == 1) {
        setfield(settings.prefix, sizeof settings.prefix, prefix);
        normaliseprefix(settings.prefix);
    }
    std::string exe = sidesettings.value(listexekey);
    if (plainexe(exe)) {
        setfield(settings.listexe, sizeof settings.listexe, exe);
        normaliseexe(settings.listexe);
    }
    return settings;
}

void keepchoices(const autoaddsettings& settings) {
    const autoaddsettings defaults;
    for (const yesnochoice& choice : yesnochoices)
        setyesnosetting(choice.key, settings.*choice.member, defaults.*choice.member);
    // Read back through keptchoices, the values are compared as they would be understood, not as
    // they are spelled: with "mame" in the side file and MAME chosen, both read as MAME and the
    // key is not written.
    const autoaddsettings kept = keptchoices();
    if (std::string(settings.prefix) != kept.prefix) sidesettings.set(prefixkey, settings.prefix);
    if (std::string(settings.listexe) != kept.listexe) sidesettings.set(listexekey, settings.listexe);
}

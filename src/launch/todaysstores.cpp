// Today's emulator keeps a game's high scores through its high-score
// plugin, in hi\hiscore\ (the plugin's folder below the home folder it is
// given, hi). Between runs they lie where the classic emulator keeps
// them, hi\<game>.hi, so that the store archive, F4 and a rename treat
// both emulators' scores alike.
#include <string>

#include "launch/launch.h"
#include "platform/system/files.h"

namespace {

std::string keptscores(const std::string& game) { return "hi\\" + game + ".hi"; }
std::string pluginscores(const std::string& game) { return "hi\\hiscore\\" + game + ".hi"; }

}  // namespace

void placetodaysscores(const std::string& game) {
    if (!plainname(game)) return;
    platform::makedir("hi");
    platform::makedir("hi\\hiscore");
    // Scores the plugin wrote in a run that could not be finished are the
    // newest: they stay, and replace the kept ones afterwards.
    if (fileexists(pluginscores(game))) return;
    if (fileexists(keptscores(game))) platform::renamefile(keptscores(game), pluginscores(game));
}

void taketodaysscores(const std::string& game) {
    if (!plainname(game) || !fileexists(pluginscores(game))) return;
    if (fileexists(keptscores(game)) && !platform::removefile(keptscores(game))) return;
    platform::renamefile(pluginscores(game), keptscores(game));
}

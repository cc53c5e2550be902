// Where the emulator keeps its documentation: the historypath setting of
// its ui.ini, found in the folders of its inipath.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "launch/uiini.h"
#include "view/history.h"

namespace {

constexpr std::string_view defaulthistorypath = "history;dats;.";

}  // namespace

std::vector<std::string> historyfolders(const std::string& inipath) {
    std::optional<std::string> setting = uisetting(inipath, "historypath");
    return splitfolders(setting ? *setting : defaulthistorypath);
}

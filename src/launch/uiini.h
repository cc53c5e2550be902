// The emulator's ui.ini: the first one found in the folders of its
// inipath, as the emulator itself reads it.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The folders of a list separated by ';', blanks around each taken off,
// "$HOME" and a leading "~" standing for the home folder.
std::vector<std::string> splitfolders(std::string_view list);

// The value of the setting in the first ui.ini found in the folders of
// inipath, its quotes taken off; nothing when there is no ui.ini or the
// first one does not set it.
std::optional<std::string> uisetting(const std::string& inipath, std::string_view key);

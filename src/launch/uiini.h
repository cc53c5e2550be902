// The emulator's ui.ini: the first one found in the folders of its
// inipath, as the emulator itself reads it.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The user's home folder ($HOME); empty when it is not set.
std::string homefolder();

// The folders of a list separated by ';', blanks around each taken off,
// "$HOME" and a leading "~" standing for the home folder.
std::vector<std::string> splitfolders(std::string_view list);

// The text of the first ui.ini found in the folders of inipath, which is
// the one the emulator reads; nothing when there is none.
std::optional<std::string> uiinitext(const std::string& inipath);
// The value of the setting in a ui.ini's text, its quotes taken off;
// nothing when the text does not set it.
std::optional<std::string> uisettingin(const std::string& text, std::string_view key);
// The value of the setting in the first ui.ini found in the folders of
// inipath; nothing when there is no ui.ini or the first one does not set it.
std::optional<std::string> uisetting(const std::string& inipath, std::string_view key);

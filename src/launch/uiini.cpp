/*
 * Finds the emulator's ui.ini and reads single settings from it. A folder list is split at its
 * semicolons, home folders are put in, and the folders are tried in order until one gives a
 * readable ui.ini of acceptable size. The settings are then looked up in that text line by line,
 * so a caller who needs several can fetch the text once and query it repeatedly. Nothing is cached
 * between calls.
 */
#include "launch/uiini.h"

#include <cstdlib>

#include "platform/system/files.h"

namespace {

constexpr long largestuiini = 1 << 20;

// A folder of a path list with "$HOME" (or a leading "~") put in.
std::string expandhome(std::string folder) {
    // The tilde counts only as the whole folder or before a slash: "~/mame" becomes "$HOME/mame"
    // for the loop below, while "~other/mame" stays as it is.
    if (folder == "~" || folder.rfind("~/", 0) == 0) folder = "$HOME" + folder.substr(1);
    // The search goes on behind the text put in, so a home folder that itself contains "$HOME"
    // cannot make this loop run for ever.
    for (std::size_t at = folder.find("$HOME"); at != std::string::npos; at = folder.find("$HOME", at))
        folder.replace(at, 5, homefolder()), at += homefolder().size();
    return folder;
}

// The value of a setting in an emulator ini file ("historypath  a;b"),
// its quotes taken off; nothing when the file does not set it.
bool inisetting(const std::string& text, std::string_view key, std::string& value) {
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        std::string_view line = std::string_view(text).substr(at, end - at);
        at = end + 1;
        // A blank must follow the key, or "historypath" would also match a longer name that begins
        // with it. A key alone on its line counts as not set, but a key with only blanks after it
        // gives an empty value.
        if (line.rfind(key, 0) != 0 || line.size() == key.size() || (line[key.size()] != ' ' && line[key.size()] != '\t'))
            continue;
        line.remove_prefix(key.size());
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
        // Quotes go only as a pair, and one pair at most; a single quote mark stays part of the
        // value.
        if (line.size() >= 2 && line.front() == '"' && line.back() == '"') line = line.substr(1, line.size() - 2);
        value = line;
        return true;
    }
    return false;
}

std::string infolder(const std::string& folder, const char* file) {
    // An empty folder gives the bare file name, which is looked up in the current folder.
    return folder.empty() ? file : folder + "/" + file;
}

}  // namespace

std::string homefolder() {
    const char* home = std::getenv("HOME");
    return home ? home : "";
}

std::vector<std::string> splitfolders(std::string_view list) {
    std::vector<std::string> folders;
    // The last piece sets the position to one past the size, which ends the loop. An empty list,
    // or the end of "a;", gives one empty piece that is dropped below.
    for (std::size_t at = 0; at <= list.size();) {
        std::size_t semi = list.find(';', at);
        if (semi == std::string_view::npos) semi = list.size();
        std::string_view folder = list.substr(at, semi - at);
        while (!folder.empty() && (folder.back() == ' ' || folder.back() == '\t')) folder.remove_suffix(1);
        while (!folder.empty() && (folder.front() == ' ' || folder.front() == '\t')) folder.remove_prefix(1);
        if (!folder.empty()) folders.push_back(expandhome(std::string(folder)));
        at = semi + 1;
    }
    return folders;
}

std::optional<std::string> uiinitext(const std::string& inipath) {
    for (const std::string& folder : splitfolders(inipath)) {
        std::string ini = infolder(folder, "ui.ini");
        long length = platform::filelength(ini);
        // A file that is too large is passed over like a missing one, and the next folder gets its
        // turn.
        if (length < 0 || length > largestuiini) continue;
        if (std::optional<std::string> text = platform::readfile(ini)) return text;
    }
    return std::nullopt;
}

std::optional<std::string> uisettingin(const std::string& text, std::string_view key) {
    std::string value;
    if (inisetting(text, key, value)) return value;
    return std::nullopt;
}

std::optional<std::string> uisetting(const std::string& inipath, std::string_view key) {
    std::optional<std::string> text = uiinitext(inipath);
    return text ? uisettingin(*text, key) : std::nullopt;
}

// kiralo.cfg, the database's side file of settings that kiralo.ini has no
// room for: plain "key=value" lines. Lines it does not know, and damaged
// ones, are passed over when read and kept as they were when written.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/files.h"

constexpr std::string_view sidefilename = "kiralo.cfg";

// The side file's lines as read, with the values set since.
class sidefile {
public:
    // The value of the key's last well-formed line; empty when there is none.
    std::string value(std::string_view key) const;
    // Puts the value in the key's line (a new line at the end when none has it).
    void set(std::string_view key, std::string_view value);
    // The whole file as it is written: every line ended by a newline.
    std::string text() const;
    // Takes the file's text in place of what was held.
    void taketext(std::string_view text);

private:
    std::vector<std::string> lines;
};

enum class sideread {
    read,
    missing,   // no file: every setting has its default
    damaged,   // unreadable, too large or not text: the defaults, and kept as found unless rewritten
};

// Reads the file into settings (left empty when missing or damaged).
sideread readsidefile(std::string_view dospath, sidefile& settings);

// Replaces the file crash-safely with the settings' text, only when that
// differs from what the file holds; an unchanged file is not touched.
platform::writeresult writesidefile(std::string_view dospath, const sidefile& settings);

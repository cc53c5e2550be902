// kiralo.sets, the side file of the main folder that keeps the facts of
// every set (db/setfacts.h) between sessions, tied to the files they were
// read from. Format: db/factsfile.cpp.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "db/setfacts.h"
#include "platform/system/files.h"

constexpr std::string_view factsfilename = "kiralo.sets";

// Where the facts came from: a file with its size and modification time,
// so that a changed source is read again and an unchanged one never.
struct factssource {
    std::string path;          // absolute native path; empty: none
    std::int64_t size = -1;
    std::int64_t time = -1;    // seconds since 1970
    bool operator==(const factssource&) const = default;
};

struct factsorigin {
    factssource emulator;      // the emulator's program file
    bool todays = false;       // today's emulator (its -listxml was read); false: a classic one, no list
    std::string version;       // the emulator's build as its list names it: "0.251 (unknown)"
    factssource catver, nplayers;
    bool operator==(const factsorigin&) const = default;
};

// Where this session's facts (setfactsdb) came from.
extern factsorigin setfactsorigin;

enum class factsread { read, missing, damaged };

// Reads the file into the table and origin (both cleared first). Damaged
// lines are skipped; a file that is not ours (no header, wrong format
// version, not text) is damaged and leaves both empty.
factsread readfactsfile(std::string_view dospath, factstable& table, factsorigin& origin);
// The same for the file's text once read (never missing); the table keeps
// the text to make its sets from as they are asked for.
factsread readfactstext(std::string_view text, factstable& table, factsorigin& origin);
factsread readfactstext(std::string&& text, factstable& table, factsorigin& origin);

// The file's whole text for the table and origin.
std::string factstext(const factstable& table, const factsorigin& origin);

// Replaces the file crash-safely (platform::replacefile with links::replace), only when its text differs.
platform::writeresult writefactsfile(std::string_view dospath, const factstable& table, const factsorigin& origin);

// The source as it stands on the disk now (size and time by stat through the platform layer); size -1 when missing.
factssource sourcenow(std::string path);

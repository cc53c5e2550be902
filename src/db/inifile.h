// The database file kiralo.ini: its reader, its writer and the conversion
// of files of the previous format.
#pragma once
#include <cstddef>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "db/gamedb.h"

// The line buffer of readfield: the longest value (a title) with its line
// end.
constexpr std::size_t fieldbuffersize = sizeof gamerecord::title + 2;

// What readini does about the games' availability (slot 16): checks every
// game, or leaves the check to its caller (made with checkinparts).
enum class availabilitycheck { now, bycaller };

// Fills gamedb from the open file; ends the program on failure. The bytes,
// when given, are the file's, already read whole (by the start-up backup):
// the file is then not read again. They stay the caller's.
void readini(std::FILE* file, std::optional<std::string_view> bytes = std::nullopt,
             availabilitycheck check = availabilitycheck::now);
// Reads the next field of the marker into the buffer (fieldbuffersize
// bytes); a longer line is cut. False at the end of the file.
bool readfield(unsigned char marker, char* buffer, std::FILE* file);
// The console prompt for an unreadable file; never returns.
[[noreturn]] void readerror(std::FILE* file);

// Writes gamedb to kiralo.ini, replacing the file only once the whole new
// file is on the disk; true when it was.
bool writeini();
// writeini with the failure screen; returns its result.
bool saveini();

// Converts a previous-format kiralo.ini and ends the program.
[[noreturn]] void convertini();
// Reads the previous format into gamedb.
void readoldini(std::FILE* file);

// The database file kiralo.ini: its reader, its writer and the conversion
// of files of the previous format.
#pragma once
#include <cstdio>

// Fills gamedb from the open file; ends the program on failure.
void readini(std::FILE* file);
// Reads the next field of the marker into the buffer (at least 82 bytes);
// false at the end of the file.
bool readfield(unsigned char marker, char* buffer, std::FILE* file);
// The console prompt for an unreadable file; never returns.
[[noreturn]] void readerror(std::FILE* file);

// Writes gamedb to kiralo.ini; true when the whole file was written.
bool writeini();
// writeini with the failure screen; returns its result.
bool saveini();

// Converts a previous-format kiralo.ini and ends the program.
[[noreturn]] void convertini();
// Reads the previous format into gamedb.
void readoldini(std::FILE* file);

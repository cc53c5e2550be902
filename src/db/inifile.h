// The database file kiralo.ini: its reader, its writer and the conversion
// of files of the previous format. None of them talks to the user: each
// says what came of it, and the caller tells the user.
#pragma once
#include <string>
#include <string_view>

#include "platform/system/files.h"

// What reading the database file came to.
enum class readoutcome {
    read,     // gamedb holds the file's games and settings
    toomany,  // more records than the database holds
    damaged,  // a line, the '@' or the 'x' of a record missing before the
              // end: a damaged file or one of the previous format, gamedb
              // partly filled
};

// Fills gamedb from the bytes of kiralo.ini and sets the games'
// availability (slot 16), unless the rescan mode is ON.
readoutcome readini(std::string_view bytes);
// Fills gamedb from the bytes of a file of the previous format; the
// availability flags stay as read.
readoutcome readoldini(std::string_view bytes);

// Writes gamedb to kiralo.ini, replacing the file only once the whole new
// file is on the disk; on failure the old file stays as it was.
platform::writeresult writeini();

// What came of converting a file of the previous format.
enum class conversionoutcome {
    converted,   // kiralo.ini now holds the file in the current format
    notkept,     // a damaged current file could not be kept; nothing changed
    toomany,     // more records than the database holds; nothing changed
    damaged,     // not readable in the previous format either; nothing changed
    notwritten,  // the new kiralo.ini could not be written; the old one stays
};

struct conversionresult {
    conversionoutcome outcome;
    // Where a file of the current format but damaged was kept as it was
    // before the conversion ("KIRALO.001"); empty when none was needed.
    std::string kept;
};

// Converts the bytes of a previous-format kiralo.ini and writes the file
// in the current format. A file that holds lines of the current format is
// a damaged current one, which the conversion reads only in part: it is
// first kept under a name of its own.
conversionresult convertini(std::string_view bytes);

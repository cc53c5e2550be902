// The database file kiralo.ini: its reader, its writer and the conversion
// of files of the previous format. None of them talks to the user: each
// says what came of it, and the caller tells the user.
#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "db/gamedb.h"
#include "platform/system/files.h"

// The database file, in the main folder.
constexpr std::string_view inifilename = "kiralo.ini";

// What reading the database file came to.
enum class readoutcome {
    read,     // gamedb holds the file's games and settings
    toomany,  // more records than the database holds
    damaged,  // a line, the '@' or the 'x' of a record missing before the
              // end: a damaged file or one of the previous format, gamedb
              // partly filled
};

// What the reader saw of a file it read to the end: the signs of a file
// cut short or overwritten, which the reading itself lets pass.
struct inishape {
    bool defaults = false;  // a "!kirdef" record
    bool settings = false;  // a "!kiropt" record
    bool endswhole = true;  // nothing after the last record's option line but line ends
    // Both reserved records, and nothing cut: a file as the writer leaves it.
    bool whole() const { return defaults && settings && endswhole; }
};

// The largest file that can hold a database: the most records, each of
// the longest lines its fields allow. A larger file is refused unread.
constexpr std::size_t longestline(std::size_t field) { return 1 + (field - 1) + 2; }
constexpr std::size_t longestrecord = longestline(sizeof gamerecord::name) + longestline(sizeof gamerecord::title) +
                                      4 * longestline(sizeof feoptions::altsampledir) +
                                      (1 + optionslots + 5 + 2 + 2);
constexpr std::size_t maxinibytes = static_cast<std::size_t>(maxrecords) * longestrecord;

// Fills gamedb from the bytes of kiralo.ini and sets the games'
// availability (slot 16), unless the rescan mode is ON; shape tells what
// was seen of the file.
readoutcome readini(std::string_view bytes, inishape& shape);
readoutcome readini(std::string_view bytes);

// Is the file a whole database on its own (read whole, both reserved
// records, nothing cut)? The games it holds, or -1 when it is not. Fills
// gamedb without the availability check: reset it after.
int wholegames(std::string_view bytes);

// Keeps a file as it is under a name of its own before something takes its
// place: the first of kiralo.001 to kiralo.999 that is free or already
// holds these very bytes, never written through a link. Gives the name in
// capitals, or nothing when it cannot.
std::optional<std::string> keepasitis(std::string_view bytes);
// Fills gamedb from the bytes of a file of the previous format; the
// availability flags stay as read.
readoutcome readoldini(std::string_view bytes);

// Writes gamedb to kiralo.ini, replacing the file only once the whole new
// file is on the disk; on failure the old file stays as it was.
platform::writeresult writeini();

// While another program holds the folder (looking set), writeini writes
// nothing and answers writeproblem::inuse.
void setonlylooking(bool looking);
bool onlylooking();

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

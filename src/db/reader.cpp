// The reader of kiralo.ini, in the current format and in the previous one.
// Every field is found by searching forward for its marker byte; the file
// is read twice, once to count the records and once to read them.
#include <cstdio>

#include "db/gamedb.h"
#include "db/inifile.h"
#include "db/inifileparts.h"
#include "main/startup.h"
#include "platform/foldcase.h"

namespace {

constexpr recordformat currentformat = {true, optionslots, 6};

enum class recordkind { game, defaults, settings };

// Counts the records (the '%' bytes that begin a line) and rewinds.
int countrecords(std::FILE* file) {
    int records = 0;
    int previous = '\n';
    for (int c; (c = std::getc(file)) != EOF; previous = c) {
        if (c == keymarker && previous == '\n') ++records;
    }
    std::rewind(file);
    return records;
}

// Reads and discards bytes up to and including the next byte equal to marker.
bool skippast(std::FILE* file, unsigned char marker) {
    for (int c; (c = std::getc(file)) != EOF;) {
        if (c == marker) return true;
    }
    return false;
}

// Reads the option codes up to the first 'x'.
bool readcodes(std::FILE* file, optioncodes& codes) {
    for (unsigned char& code : codes.code) code = endofcodes;
    for (int position = 0;; ++position) {
        int c = std::getc(file);
        if (c == EOF) return false;
        if (c == endofcodes) return true;
        if (position < codepositions) codes.code[position] = static_cast<unsigned char>(c);
    }
}

// Lower-cases the key in place (A to Z only) and tells the kind of record.
recordkind kindofkey(char* key) {
    for (char* p = key; *p; ++p) *p = platform::foldletter(*p);
    std::string_view k(key);
    if (k == "!kirdef") return recordkind::defaults;
    if (k == "!kiropt") return recordkind::settings;
    return recordkind::game;
}

// The end for a file of too many records: closes it, tells the user, ends
// the program with status 2.
[[noreturn]] void toomanyentries(std::FILE* file) {
    std::fclose(file);
    endwithmessage("\n\nToo many entries in INI file - see documentation\n", 2);
}

// The next field of the marker into a fixed field, cut to fit; a missing
// field ends the loading in the read-error prompt.
template <std::size_t N>
void readinto(std::FILE* file, unsigned char marker, char (&field)[N]) {
    char buffer[fieldbuffersize];
    if (!readfield(marker, buffer, file)) readerror(file);
    setfield(field, buffer);
}

// One record; k is the number of games stored so far.
void readrecord(std::FILE* file, int& k, const recordformat& format) {
    char key[fieldbuffersize];
    if (!readfield(keymarker, key, file)) readerror(file);
    recordkind kind = kindofkey(key);
    if (kind == recordkind::game && k >= maxgames) toomanyentries(file);

    gamerecord scratch{};
    gamerecord& record = kind == recordkind::game ? gamedb.records[k] : scratch;
    feoptions& settings = gamedb.feoptions;
    setfield(record.name, key);
    readinto(file, titlemarker, record.title);
    if (!format.programlines) {
        readinto(file, samplemarker, record.sample);
        setfield(record.exe, "MAME");
        setfield(record.extra, "!none");
        setfield(record.base, "!none");
    } else if (kind == recordkind::settings) {
        readinto(file, samplemarker, settings.altsampledir);
        readinto(file, exemarker, settings.altpcxdir);
        readinto(file, extramarker, record.extra);
        readinto(file, basemarker, settings.altromdir);
    } else {
        readinto(file, samplemarker, record.sample);
        readinto(file, exemarker, record.exe);
        readinto(file, extramarker, record.extra);
        readinto(file, basemarker, record.base);
    }

    optioncodes codes;
    if (!skippast(file, codesmarker) || !readcodes(file, codes)) readerror(file);
    switch (kind) {
    case recordkind::game:
        record.optindex = k;
        storegamecodes(codes, format.gamecodes, gamedb.options[k]);
        ++k;
        break;
    case recordkind::defaults: storegamecodes(codes, format.gamecodes, gamedb.defaults); break;
    case recordkind::settings: storesettings(codes, format.settingcodes, settings); break;
    }
}

}  // namespace

// The value is the rest of the line; a line longer than the buffer is read
// to its end and cut.
bool readfield(unsigned char marker, char* buffer, std::FILE* file) {
    buffer[0] = 0;
    if (!skippast(file, marker)) return false;
    std::size_t length = 0;
    bool ended = false;  // a CR or LF has ended the value
    for (int c; (c = std::getc(file)) != EOF;) {
        if (c == '\n') {
            buffer[length] = 0;
            return true;
        }
        if (c == '\r') ended = true;
        if (!ended && length < fieldbuffersize - 1) buffer[length++] = static_cast<char>(c);
    }
    buffer[length] = 0;
    return false;
}

void readrecords(std::FILE* file, const recordformat& format) {
    int records = countrecords(file);
    if (records > maxrecords) toomanyentries(file);
    // Room for every record at once: the tables never move while filling.
    gamedb.records.reserve(records);
    gamedb.options.reserve(records);
    int k = 0;
    for (int r = 0; r < records; ++r) readrecord(file, k, format);
    gamedb.count = k;
}

void readini(std::FILE* file) {
    readrecords(file, currentformat);
    if (gamedb.feoptions.rescanmode != 1) checkgame(-1);
}

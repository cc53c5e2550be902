// The reader of kiralo.ini. Every field is found by searching forward for
// its marker byte; the file is read twice, once to count the records and
// once to read them.
#include <cstdio>

#include "db/gamedb.h"
#include "db/inifile.h"
#include "db/inifileparts.h"
#include "platform/terminal.h"
#include "screen/screen.h"

namespace {

constexpr unsigned char keymarker = '%', titlemarker = '#', samplemarker = '^';
constexpr unsigned char exemarker = 128, extramarker = 129, basemarker = 130, codesmarker = '@';

// The next field of the marker into a fixed field of the given width, cut
// to fit; a missing field ends the loading in the read-error prompt.
void readinto(std::FILE* file, unsigned char marker, char* field, std::size_t width) {
    char buffer[fieldbuffersize];
    if (!readfield(marker, buffer, file)) readerror(file);
    setfield(field, width, buffer);
}

template <std::size_t N>
void readinto(std::FILE* file, unsigned char marker, char (&field)[N]) {
    readinto(file, marker, field, N);
}

// One record; k is the number of games stored so far.
void readrecord(std::FILE* file, int& k) {
    char key[fieldbuffersize];
    if (!readfield(keymarker, key, file)) readerror(file);
    recordkind kind = kindofkey(key);
    if (kind == recordkind::game && k >= maxgames) toomanyentries(file);

    gamerecord scratch{};
    gamerecord& record = kind == recordkind::game ? gamedb.records[k] : scratch;
    feoptions& settings = gamedb.feoptions;
    bool issettings = kind == recordkind::settings;
    setfield(record.name, key);
    readinto(file, titlemarker, record.title);
    if (issettings) readinto(file, samplemarker, settings.altsampledir);
    else readinto(file, samplemarker, record.sample);
    if (issettings) readinto(file, exemarker, settings.altpcxdir);
    else readinto(file, exemarker, record.exe);
    readinto(file, extramarker, record.extra);
    if (issettings) readinto(file, basemarker, settings.altromdir);
    else readinto(file, basemarker, record.base);

    optioncodes codes;
    if (!skippast(file, codesmarker) || !readcodes(file, codes)) readerror(file);
    switch (kind) {
    case recordkind::game:
        record.optindex = k;
        storegamecodes(codes, optionslots, gamedb.options[k]);
        ++k;
        break;
    case recordkind::defaults: storegamecodes(codes, optionslots, gamedb.defaults); break;
    case recordkind::settings: storesettings(codes, 6, settings); break;
    }
}

}  // namespace

int countrecords(std::FILE* file) {
    int records = 0;
    int previous = '\n';
    for (int c; (c = std::getc(file)) != EOF; previous = c) {
        if (c == keymarker && previous == '\n') ++records;
    }
    std::rewind(file);
    return records;
}

bool skippast(std::FILE* file, unsigned char marker) {
    for (int c; (c = std::getc(file)) != EOF;) {
        if (c == marker) return true;
    }
    return false;
}

bool readcodes(std::FILE* file, optioncodes& codes) {
    for (unsigned char& code : codes.code) code = endofcodes;
    for (int position = 0;; ++position) {
        int c = std::getc(file);
        if (c == EOF) return false;
        if (c == endofcodes) return true;
        if (position < codepositions) codes.code[position] = static_cast<unsigned char>(c);
    }
}

recordkind kindofkey(char* key) {
    for (char* p = key; *p; ++p) {
        if (*p >= 'A' && *p <= 'Z') *p = static_cast<char>(*p - 'A' + 'a');
    }
    std::string_view k(key);
    if (k == "!kirdef") return recordkind::defaults;
    if (k == "!kiropt") return recordkind::settings;
    return recordkind::game;
}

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

void toomanyentries(std::FILE* file) {
    std::fclose(file);
    platform::term().print("\n\nToo many entries in INI file - see documentation\n");
    closescreen();
    platform::exitprocess(2);
}

void readini(std::FILE* file) {
    int records = countrecords(file);
    if (records > maxrecords) toomanyentries(file);
    int k = 0;
    for (int r = 0; r < records; ++r) readrecord(file, k);
    gamedb.count = k;
    if (gamedb.feoptions.rescanmode != 1) checkgame(-1);
}

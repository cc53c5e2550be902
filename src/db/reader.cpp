// The reader of kiralo.ini, in the current format and in the previous one.
// Every field is found by searching forward for its marker byte; the file
// is read twice, once to count the records and once to read them, both
// times from its bytes taken into memory in large blocks.
#include <algorithm>
#include <cstdio>
#include <string>

#include "db/gamedb.h"
#include "db/inifile.h"
#include "db/inifileparts.h"
#include "db/romfinder.h"
#include "main/startup.h"
#include "platform/foldcase.h"

namespace {

constexpr recordformat currentformat = {true, optionslots, 6};

enum class recordkind { game, defaults, settings };

// The file's bytes, read whole, and the place the reading has reached. A
// read failure part-way ends the bytes there, as the end of the file would.
struct filebytes {
    std::FILE* file;
    std::string bytes;
    std::size_t at = 0;

    // The length still to read, where the file can say: then the bytes
    // take one read (a byte more than the length finds the end in it)
    // and are never moved while growing.
    explicit filebytes(std::FILE* f) : file(f) {
        constexpr std::size_t block = 1 << 16;
        std::size_t want = std::max(lengthleft(file) + 1, block);
        for (std::size_t got = want; got == want; want = block) {
            std::size_t had = bytes.size();
            bytes.resize(had + want);
            got = std::fread(bytes.data() + had, 1, want, file);
            bytes.resize(had + got);
        }
    }
    static std::size_t lengthleft(std::FILE* f) {
        long at = std::ftell(f);
        if (at < 0 || std::fseek(f, 0, SEEK_END) != 0) return 0;
        long end = std::ftell(f);
        std::fseek(f, at, SEEK_SET);
        return end > at ? static_cast<std::size_t>(end - at) : 0;
    }
    int next() { return at < bytes.size() ? static_cast<unsigned char>(bytes[at++]) : EOF; }
};

// The bytes of a file read where it stands, one at a time.
struct filestream {
    std::FILE* file;
    int next() { return std::getc(file); }
};

// Counts the records (the '%' bytes that begin a line).
int countrecords(const filebytes& in) {
    int records = 0;
    unsigned char previous = '\n';
    for (char b : in.bytes) {
        unsigned char c = static_cast<unsigned char>(b);
        if (c == keymarker && previous == '\n') ++records;
        previous = c;
    }
    return records;
}

// Reads and discards bytes up to and including the next byte equal to marker.
template <typename source>
bool skippast(source& in, unsigned char marker) {
    for (int c; (c = in.next()) != EOF;) {
        if (c == marker) return true;
    }
    return false;
}

// Reads the option codes up to the first 'x'.
bool readcodes(filebytes& in, optioncodes& codes) {
    for (unsigned char& code : codes.code) code = endofcodes;
    for (int position = 0;; ++position) {
        int c = in.next();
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
// The value is the rest of the line; a line longer than the buffer is read
// to its end and cut.
template <typename source>
bool readvalue(unsigned char marker, char* buffer, source& in) {
    buffer[0] = 0;
    if (!skippast(in, marker)) return false;
    std::size_t length = 0;
    bool ended = false;  // a CR or LF has ended the value
    for (int c; (c = in.next()) != EOF;) {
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

template <std::size_t N>
void readinto(filebytes& in, unsigned char marker, char (&field)[N]) {
    char buffer[fieldbuffersize];
    if (!readvalue(marker, buffer, in)) readerror(in.file);
    setfield(field, buffer);
}

// One record; k is the number of games stored so far.
void readrecord(filebytes& in, int& k, const recordformat& format) {
    std::FILE* file = in.file;
    char key[fieldbuffersize];
    if (!readvalue(keymarker, key, in)) readerror(file);
    recordkind kind = kindofkey(key);
    if (kind == recordkind::game && k >= maxgames) toomanyentries(file);

    gamerecord scratch{};
    gamerecord& record = kind == recordkind::game ? gamedb.records[k] : scratch;
    feoptions& settings = gamedb.feoptions;
    setfield(record.name, key);
    readinto(in, titlemarker, record.title);
    if (!format.programlines) {
        readinto(in, samplemarker, record.sample);
        setfield(record.exe, "MAME");
        setfield(record.extra, "!none");
        setfield(record.base, "!none");
    } else if (kind == recordkind::settings) {
        readinto(in, samplemarker, settings.altsampledir);
        readinto(in, exemarker, settings.altpcxdir);
        readinto(in, extramarker, record.extra);
        readinto(in, basemarker, settings.altromdir);
    } else {
        readinto(in, samplemarker, record.sample);
        readinto(in, exemarker, record.exe);
        readinto(in, extramarker, record.extra);
        readinto(in, basemarker, record.base);
    }

    optioncodes codes;
    if (!skippast(in, codesmarker) || !readcodes(in, codes)) readerror(file);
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

bool readfield(unsigned char marker, char* buffer, std::FILE* file) {
    filestream in{file};
    return readvalue(marker, buffer, in);
}

void readrecords(std::FILE* file, const recordformat& format) {
    filebytes in(file);
    int records = countrecords(in);
    if (records > maxrecords) toomanyentries(file);
    // Room for every record at once: the tables never move while filling.
    gamedb.records.reserve(records);
    gamedb.options.reserve(records);
    int k = 0;
    for (int r = 0; r < records; ++r) readrecord(in, k, format);
    gamedb.count = k;
}

void readini(std::FILE* file) {
    readrecords(file, currentformat);
    if (gamedb.feoptions.rescanmode != 1) checkgame(-1);
    romfinder::forgetromsahead();
}

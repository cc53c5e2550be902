// The reader of kiralo.ini, in the current format and in the previous one.
// Every field is found by searching forward for its marker byte; the file
// is read twice, once to count the records and once to read them, both
// times from its bytes taken into memory in large blocks.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "db/gamedb.h"
#include "db/inifile.h"
#include "db/inifileparts.h"
#include "db/romfinder.h"
#include "main/startup.h"
#include "platform/files.h"
#include "platform/foldcase.h"

namespace {

constexpr recordformat currentformat = {true, optionslots, 6};

enum class recordkind { game, defaults, settings };

// The file's bytes, read whole, and the place the reading has reached. A
// read failure part-way ends the bytes there, as the end of the file would.
struct filebytes {
    std::FILE* file;
    std::string owned;  // the bytes when read here
    std::string_view bytes;
    std::size_t at = 0;

    explicit filebytes(std::FILE* f) : file(f), owned(platform::readrest(f)), bytes(owned) {}
    // Bytes already read from the file, kept by the caller.
    filebytes(std::FILE* f, std::string_view given) : file(f), bytes(given) {}
    filebytes(const filebytes&) = delete;
    filebytes& operator=(const filebytes&) = delete;

    int next() { return at < bytes.size() ? static_cast<unsigned char>(bytes[at++]) : EOF; }

    // Goes past the next byte equal to marker; false when there is none.
    bool skippast(unsigned char marker) {
        const void* found = at < bytes.size() ? std::memchr(bytes.data() + at, marker, bytes.size() - at) : nullptr;
        at = found ? static_cast<std::size_t>(static_cast<const char*>(found) - bytes.data()) + 1 : bytes.size();
        return found != nullptr;
    }

    // The next field of the marker: the rest of its line, up to a CR if
    // one comes first. False when the file ends before the line does.
    bool field(unsigned char marker, std::string_view& text) {
        text = {};
        if (!skippast(marker)) return false;
        const char* from = bytes.data() + at;
        std::size_t left = bytes.size() - at;
        const void* lf = std::memchr(from, '\n', left);
        std::size_t line = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - from) : left;
        const void* cr = std::memchr(from, '\r', line);
        text = std::string_view(from, cr ? static_cast<std::size_t>(static_cast<const char*>(cr) - from) : line);
        at += lf ? line + 1 : line;
        return lf != nullptr;
    }
};

// The bytes of a file read where it stands, one at a time.
struct filestream {
    std::FILE* file;
    int next() { return std::getc(file); }
};

// Counts the records (the '%' bytes that begin a line).
int countrecords(const filebytes& in) {
    int records = 0;
    const char* data = in.bytes.data();
    const std::size_t size = in.bytes.size();
    for (std::size_t at = 0; at < size;) {
        const void* found = std::memchr(data + at, keymarker, size - at);
        if (!found) break;
        at = static_cast<std::size_t>(static_cast<const char*>(found) - data);
        if (at == 0 || data[at - 1] == '\n') ++records;
        ++at;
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

// The same from the bytes in memory.
bool readvalue(unsigned char marker, char* buffer, filebytes& in) {
    std::string_view text;
    bool whole = in.field(marker, text);
    std::size_t length = std::min(text.size(), fieldbuffersize - 1);
    if (length > 0) std::memcpy(buffer, text.data(), length);
    buffer[length] = 0;
    return whole;
}

// The value goes straight into its field, cut to fit as the buffer of
// readvalue would cut it: at a NUL byte or at the field's width.
template <std::size_t N>
void readinto(filebytes& in, unsigned char marker, char (&field)[N]) {
    static_assert(N <= fieldbuffersize - 1);
    std::string_view text;
    if (!in.field(marker, text)) readerror(in.file);
    text = text.substr(0, N - 1);
    if (const void* nul = std::memchr(text.data(), 0, text.size()))
        text = text.substr(0, static_cast<std::size_t>(static_cast<const char*>(nul) - text.data()));
    setfield(field, text);
}

// One record; k is the number of games stored so far.
void readrecord(filebytes& in, int& k, const recordformat& format) {
    std::FILE* file = in.file;
    char key[fieldbuffersize];
    if (!readvalue(keymarker, key, in)) readerror(file);
    recordkind kind = kindofkey(key);
    if (kind == recordkind::game && k >= maxgames) toomanyentries(file);

    // Where the fields of the reserved records that have no place of
    // their own go; only ever written.
    gamerecord scratch;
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
    if (!in.skippast(codesmarker) || !readcodes(in, codes)) readerror(file);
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

// Every record of the bytes into gamedb.
void readall(filebytes& in, const recordformat& format) {
    std::FILE* file = in.file;
    int records = countrecords(in);
    if (records > maxrecords) toomanyentries(file);
    // Room for every record at once: the tables never move while filling.
    gamedb.records.reserve(records);
    gamedb.options.reserve(records);
    int k = 0;
    for (int r = 0; r < records; ++r) readrecord(in, k, format);
    gamedb.count = k;
}

}  // namespace

bool readfield(unsigned char marker, char* buffer, std::FILE* file) {
    filestream in{file};
    return readvalue(marker, buffer, in);
}

void readrecords(std::FILE* file, const recordformat& format) {
    filebytes in(file);
    readall(in, format);
}

void readini(std::FILE* file, std::optional<std::string_view> bytes, availabilitycheck check) {
    if (bytes) {
        filebytes in(file, *bytes);
        readall(in, currentformat);
    } else {
        readrecords(file, currentformat);
    }
    if (check == availabilitycheck::now) checkinparts().check(0, gamedb.count);
}

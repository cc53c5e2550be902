// The reader of kiralo.ini, in the current format and in the previous one,
// from the file's bytes. Every field is found by searching forward for its
// marker byte; the bytes are gone through twice, once to count the records
// and once to read them.
#include <cstring>
#include <string_view>

#include "db/gamedb.h"
#include "db/inifile.h"
#include "db/inifileparts.h"
#include "platform/system/foldcase.h"

namespace {

constexpr recordformat currentformat = {true, optionslots, 6};
constexpr unsigned char rescanon = 1;  // the availability flags stay as the file has them

enum class recordkind { game, defaults, settings };

// The bytes and the place the reading has reached.
struct filebytes {
    std::string_view bytes;
    std::size_t at = 0;

    int next() { return at < bytes.size() ? static_cast<unsigned char>(bytes[at++]) : -1; }

    // Goes past the next byte equal to marker; false when there is none.
    bool skippast(unsigned char marker) {
        const void* found = at < bytes.size() ? std::memchr(bytes.data() + at, marker, bytes.size() - at) : nullptr;
        at = found ? static_cast<std::size_t>(static_cast<const char*>(found) - bytes.data()) + 1 : bytes.size();
        return found != nullptr;
    }

    // The next field of the marker: the rest of its line, up to a CR if
    // one comes first. False when the bytes end before the line does.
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

// Counts the records (the '%' bytes that begin a line).
int countrecords(std::string_view bytes) {
    int records = 0;
    const char* data = bytes.data();
    const std::size_t size = bytes.size();
    for (std::size_t at = 0; at < size;) {
        const void* found = std::memchr(data + at, keymarker, size - at);
        if (!found) break;
        at = static_cast<std::size_t>(static_cast<const char*>(found) - data);
        if (at == 0 || data[at - 1] == '\n') ++records;
        ++at;
    }
    return records;
}

// Reads the option codes up to the first 'x'; false when the bytes end
// first.
bool readcodes(filebytes& in, optioncodes& codes) {
    for (unsigned char& code : codes.code) code = endofcodes;
    for (int position = 0;; ++position) {
        int c = in.next();
        if (c < 0) return false;
        if (c == endofcodes) return true;
        if (position < codepositions) codes.code[position] = static_cast<unsigned char>(c);
    }
}

// The kind of record its key makes: the key of a reserved record in any
// letter case.
recordkind kindofkey(std::string_view lowerkey) {
    if (lowerkey == "!kirdef") return recordkind::defaults;
    if (lowerkey == "!kiropt") return recordkind::settings;
    return recordkind::game;
}

// The next field of the marker into a fixed field, cut to fit: at a NUL
// byte or at the field's width. False when the field is missing.
template <std::size_t N>
bool readinto(filebytes& in, unsigned char marker, char (&field)[N]) {
    std::string_view text;
    if (!in.field(marker, text)) return false;
    text = text.substr(0, N - 1);
    if (const void* nul = std::memchr(text.data(), 0, text.size()))
        text = text.substr(0, static_cast<std::size_t>(static_cast<const char*>(nul) - text.data()));
    setfield(field, text);
    return true;
}

// The lines after the key: those of the format, each to its place.
bool readlines(filebytes& in, recordkind kind, const recordformat& format, gamerecord& record) {
    feoptions& settings = gamedb.feoptions;
    if (!readinto(in, titlemarker, record.title)) return false;
    if (!format.programlines) {
        setfield(record.exe, "MAME");
        setfield(record.extra, "!none");
        setfield(record.base, "!none");
        return readinto(in, samplemarker, record.sample);
    }
    if (kind == recordkind::settings) {
        return readinto(in, samplemarker, settings.altsampledir) && readinto(in, exemarker, settings.altpcxdir) &&
               readinto(in, extramarker, record.extra) && readinto(in, basemarker, settings.altromdir);
    }
    return readinto(in, samplemarker, record.sample) && readinto(in, exemarker, record.exe) &&
           readinto(in, extramarker, record.extra) && readinto(in, basemarker, record.base);
}

// Does nothing but line ends (and blanks, or a DOS end-of-file mark)
// follow the last record's option line, from where its codes ended?
// Without records, the whole file is the rest.
bool endswhole(std::string_view bytes, std::size_t at, bool afterrecord) {
    if (afterrecord) {
        std::size_t lf = bytes.find('\n', at);
        if (lf == std::string_view::npos) return false;
        at = lf + 1;
    }
    return bytes.find_first_not_of(std::string_view("\r\n \t\x1a"), at) == std::string_view::npos;
}

// One record; k is the number of games stored so far.
readoutcome readrecord(filebytes& in, int& k, const recordformat& format, inishape& shape) {
    // The key is lower-cased (A to Z only) as the name of a game.
    char key[sizeof gamerecord::name];
    if (!readinto(in, keymarker, key)) return readoutcome::damaged;
    for (char* c = key; *c; ++c) *c = platform::foldletter(*c);
    recordkind kind = kindofkey(key);
    if (kind == recordkind::game && k >= maxgames) return readoutcome::toomany;

    // Where the fields of the reserved records that have no place of
    // their own go; only ever written.
    gamerecord scratch;
    gamerecord& record = kind == recordkind::game ? gamedb.records[k] : scratch;
    setfield(record.name, key);
    if (!readlines(in, kind, format, record)) return readoutcome::damaged;

    optioncodes codes;
    if (!in.skippast(codesmarker) || !readcodes(in, codes)) return readoutcome::damaged;
    switch (kind) {
    case recordkind::game:
        record.optindex = k;
        storegamecodes(codes, format.gamecodes, gamedb.options[k]);
        ++k;
        break;
    case recordkind::defaults:
        storegamecodes(codes, format.gamecodes, gamedb.defaults);
        shape.defaults = true;
        break;
    case recordkind::settings:
        storesettings(codes, format.settingcodes, gamedb.feoptions);
        shape.settings = true;
        break;
    }
    return readoutcome::read;
}

}  // namespace

readoutcome readrecords(std::string_view bytes, const recordformat& format, inishape& shape) {
    shape = inishape{};
    int records = countrecords(bytes);
    if (records > maxrecords) return readoutcome::toomany;
    // Room for every record at once: the tables never move while filling.
    gamedb.records.reserve(records);
    gamedb.options.reserve(records);
    filebytes in{bytes};
    int k = 0;
    for (int r = 0; r < records; ++r) {
        readoutcome outcome = readrecord(in, k, format, shape);
        if (outcome != readoutcome::read) return outcome;
    }
    gamedb.count = k;
    shape.endswhole = endswhole(bytes, in.at, records > 0);
    return readoutcome::read;
}

readoutcome readini(std::string_view bytes, inishape& shape) {
    readoutcome outcome = readrecords(bytes, currentformat, shape);
    if (outcome == readoutcome::read && gamedb.feoptions.rescanmode != rescanon) checkgame(-1);
    return outcome;
}

readoutcome readini(std::string_view bytes) {
    inishape shape;
    return readini(bytes, shape);
}

int wholegames(std::string_view bytes) {
    inishape shape;
    if (readrecords(bytes, currentformat, shape) != readoutcome::read || !shape.whole()) return -1;
    return gamedb.count;
}

// Files of the previous format: each record holds only the key, the title,
// the sample name and up to 17 option codes. They are read, completed with
// fixed values and written again in the current format.
#include <cstdio>

#include "db/gamedb.h"
#include "db/inifile.h"
#include "db/inifileparts.h"
#include "platform/files.h"
#include "platform/terminal.h"
#include "screen/screen.h"

namespace {

// Option codes the previous format holds; the later slots count as missing,
// which gives slots 17 to 24 their values of the time: No Rotate off,
// Flicker 0%, Extra Opt off, Beam Size 1.0, Stereo on, Triplebuf off,
// Transluc. on.
constexpr int oldgamecodes = 17;
constexpr int oldsettingcodes = 4;  // colour scheme, flashing, cheats, logging

[[noreturn]] void endconversion(const char* message, int status) {
    platform::term().print(message);
    closescreen();
    platform::exitprocess(status);
}

void readoldfield(std::FILE* file, unsigned char marker, char* field, std::size_t width) {
    char buffer[fieldbuffersize];
    if (!readfield(marker, buffer, file)) readerror(file);
    setfield(field, width, buffer);
}

void readoldrecord(std::FILE* file, int& k) {
    char key[fieldbuffersize];
    if (!readfield('%', key, file)) readerror(file);
    recordkind kind = kindofkey(key);
    if (kind == recordkind::game && k >= maxgames) toomanyentries(file);

    gamerecord scratch{};
    gamerecord& record = kind == recordkind::game ? gamedb.records[k] : scratch;
    setfield(record.name, key);
    readoldfield(file, '#', record.title, sizeof record.title);
    readoldfield(file, '^', record.sample, sizeof record.sample);

    optioncodes codes;
    if (!skippast(file, '@') || !readcodes(file, codes)) readerror(file);
    switch (kind) {
    case recordkind::game:
        setfield(record.exe, "MAME");
        setfield(record.extra, "!none");
        setfield(record.base, "!none");
        record.optindex = k;
        storegamecodes(codes, oldgamecodes, gamedb.options[k]);
        ++k;
        break;
    case recordkind::defaults: storegamecodes(codes, oldgamecodes, gamedb.defaults); break;
    case recordkind::settings: storesettings(codes, oldsettingcodes, gamedb.feoptions); break;
    }
}

}  // namespace

void readoldini(std::FILE* file) {
    gamedb.count = 0;
    int records = countrecords(file);
    if (records > maxrecords) toomanyentries(file);
    int k = 0;
    for (int r = 0; r < records; ++r) readoldrecord(file, k);
    gamedb.count = k;
}

void convertini() {
    platform::terminal& t = platform::term();
    t.print("Opening and reading KIRALO.INI\n");
    std::FILE* file = platform::openfile("kiralo.ini", "rb");
    if (!file) endconversion("\n\nCan't open KIRALO.INI! File is missing or broken....\n", 1);
    readoldini(file);
    std::fclose(file);
    t.print("KIRALO.INI read okay! Writing updated INI file....\n");
    if (!writeini()) {
        endconversion("\n\nFailed while writing new KIRALO.INI! Check file permissions/disk space!\n\n", 1);
    }
    endconversion("\nFile converted okay! Now re-run KIRALO! :-)\n\n", 0);
}

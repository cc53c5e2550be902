// Files of the previous format: each record holds only the key, the title,
// the sample name and up to 17 option codes. They are read, completed with
// fixed values and written again in the current format.
#include <cstdio>
#include <optional>
#include <string>

#include "db/inifile.h"
#include "db/inifileparts.h"
#include "main/startup.h"
#include "platform/files.h"
#include "platform/foldcase.h"
#include "platform/terminal.h"

namespace {

// Option codes the previous format holds: 17 for a game or the default
// record (the later slots count as missing, which gives slots 17 to 24
// their values of the time: No Rotate off, Flicker 0%, Extra Opt off, Beam
// Size 1.0, Stereo on, Triplebuf off, Transluc. on), and 4 for the settings
// (colour scheme, flashing, cheats, logging).
constexpr recordformat previousformat = {false, 17, 4};

// Does the file hold lines of the current format (the lines of markers
// 128, 129 and 130, which the previous format never has)? Then it is a
// damaged current file, which the conversion reads only in part.
bool holdscurrentlines(const std::string& bytes) {
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        auto marker = static_cast<unsigned char>(bytes[at]);
        bool linestart = at == 0 || bytes[at - 1] == '\n';
        if (linestart && (marker == exemarker || marker == extramarker || marker == basemarker)) return true;
    }
    return false;
}

// Where the file as it was is kept: the first of kiralo.001 to kiralo.999
// that is free or already holds these very bytes (the prompt may offer the
// conversion again); empty when none is.
std::string keptname(const std::string& bytes) {
    for (int n = 1; n <= 999; ++n) {
        char name[16];
        std::snprintf(name, sizeof name, "kiralo.%03d", n);
        if (!platform::exists(name)) return name;
        std::optional<std::string> there = platform::readfile(name);
        if (there && *there == bytes) return name;
    }
    return "";
}

// Keeps a damaged current file as it is before the conversion replaces
// it; gives the name in capitals, or ends the program when it cannot.
std::string keepdamagedfile(std::FILE* file, const std::string& bytes) {
    std::string name = keptname(bytes);
    if (name.empty() || (!platform::exists(name) && !platform::replacefile(name, bytes))) {
        std::fclose(file);
        endwithmessage("\n\nFailed to keep a copy of KIRALO.INI as it is! Nothing was changed.\n\n", 1);
    }
    for (char& c : name) c = platform::upperletter(c);
    return name;
}

}  // namespace

void readoldini(std::FILE* file) {
    readrecords(file, previousformat);
}

void convertini() {
    platform::terminal& t = platform::term();
    t.print("Opening and reading KIRALO.INI\n");
    std::FILE* file = platform::openfile("kiralo.ini", "rb");
    if (!file) endwithmessage("\n\nCan't open KIRALO.INI! File is missing or broken....\n", 1);
    std::optional<std::string> bytes = platform::readfile("kiralo.ini");
    std::string kept;
    if (bytes && holdscurrentlines(*bytes)) {
        kept = keepdamagedfile(file, *bytes);
        t.print("KIRALO.INI is of the current format but damaged; it is kept as it is in " + kept + "\n");
    }
    readoldini(file);
    std::fclose(file);
    t.print("KIRALO.INI read okay! Writing updated INI file....\n");
    if (!writeini()) {
        endwithmessage("\n\nFailed while writing new KIRALO.INI! Check file permissions/disk space!\n\n", 1);
    }
    if (!kept.empty()) {
        t.print("\nThe new KIRALO.INI lacks every base game, EXE, extra parameter, options 17 to\n"
                "24 and the folders of the old one: " + kept + " holds them as they were.\n");
    }
    endwithmessage("\nFile converted okay! Now re-run KIRALO! :-)\n\n", 0);
}

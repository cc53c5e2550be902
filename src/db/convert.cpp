// Files of the previous format: each record holds only the key, the title,
// the sample name and up to 17 option codes. They are read, completed with
// fixed values and written again in the current format.
#include <cstdio>

#include "db/inifile.h"
#include "db/inifileparts.h"
#include "main/startup.h"
#include "platform/files.h"
#include "platform/terminal.h"

namespace {

// Option codes the previous format holds: 17 for a game or the default
// record (the later slots count as missing, which gives slots 17 to 24
// their values of the time: No Rotate off, Flicker 0%, Extra Opt off, Beam
// Size 1.0, Stereo on, Triplebuf off, Transluc. on), and 4 for the settings
// (colour scheme, flashing, cheats, logging).
constexpr recordformat previousformat = {false, 17, 4};

}  // namespace

void readoldini(std::FILE* file) {
    readrecords(file, previousformat);
}

void convertini() {
    platform::terminal& t = platform::term();
    t.print("Opening and reading KIRALO.INI\n");
    std::FILE* file = platform::openfile("kiralo.ini", "rb");
    if (!file) endwithmessage("\n\nCan't open KIRALO.INI! File is missing or broken....\n", 1);
    readoldini(file);
    std::fclose(file);
    t.print("KIRALO.INI read okay! Writing updated INI file....\n");
    if (!writeini()) {
        endwithmessage("\n\nFailed while writing new KIRALO.INI! Check file permissions/disk space!\n\n", 1);
    }
    endwithmessage("\nFile converted okay! Now re-run KIRALO! :-)\n\n", 0);
}

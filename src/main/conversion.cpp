// The conversion chosen at the read-error prompt, told on the console.
#include <optional>
#include <string>

#include "db/inifile.h"
#include "main/startup.h"
#include "platform/system/files.h"
#include "platform/terminal/terminal.h"

void runconversion() {
    platform::terminal& t = platform::term();
    t.print("Opening and reading KIRALO.INI\n");
    std::optional<std::string> bytes = platform::readfile(inifilename);
    // The code relies on endwithmessage not returning: the next line uses the bytes without
    // another test.
    if (!bytes) endwithmessage("\n\nCan't open KIRALO.INI! File is missing or broken....\n", 1);
    conversionresult result = convertini(*bytes);
    // This outcome is told first, since no copy exists then that the later messages could name.
    if (result.outcome == conversionoutcome::notkept)
        endwithmessage("\n\nFailed to keep a copy of KIRALO.INI as it is! Nothing was changed.\n\n", 1);
    if (!result.kept.empty())
        t.print("KIRALO.INI is of the current format but damaged; it is kept as it is in " + result.kept + "\n");
    switch (result.outcome) {
    case conversionoutcome::toomany: endwithmessage(toomanyentries, 2);
    // The user has been told above where the damaged file is kept, so control simply goes back to
    // the caller.
    case conversionoutcome::damaged: return;
    default: break;
    }
    // By now convertini has finished, writing included; these lines only report its outcome in the
    // order of the steps.
    t.print("KIRALO.INI read okay! Writing updated INI file....\n");
    if (result.outcome == conversionoutcome::notwritten)
        endwithmessage("\n\nFailed while writing new KIRALO.INI! Check file permissions/disk space!\n\n", 1);
    // A named copy at this point means a successful conversion that dropped fields, so the user
    // learns where they remain.
    if (!result.kept.empty()) {
        t.print("\nThe new KIRALO.INI lacks every base game, EXE, extra parameter, options 17 to\n"
                "24 and the folders of the old one: " + result.kept + " holds them as they were.\n");
    }
    endwithmessage("\nFile converted okay! Now re-run KIRALO! :-)\n\n", 0);
}

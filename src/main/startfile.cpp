// The start-up's judgement of kiralo.ini before anything is written: a
// file that the reader refuses or finds damaged never replaces the backup;
// a damaged file, and a whole "kiralo.ini.new" that a save cut short left
// beside it, are told on the console and the choice is the user's.
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "db/gamedb.h"
#include "db/inifile.h"
#include "main/startup.h"
#include "platform/system/files.h"
#include "platform/terminal/terminal.h"

namespace {

constexpr const char* backupfile = "kirini.bak";
constexpr const char* newfile = "kiralo.ini.new";
constexpr const char* exiting = "\n\nOkay, exiting. Please read documentation.\n\n";

// A file that could take kiralo.ini's place: its bytes and its games.
struct candidate {
    std::string bytes;
    int games = 0;
};

// The file when it is a whole database on its own (and no larger than one
// can be); gamedb is left reset.
std::optional<candidate> wholefile(const char* name) {
    long size = platform::filelength(name);
    if (size < 0 || static_cast<unsigned long>(size) > maxinibytes) return std::nullopt;
    std::optional<std::string> bytes = platform::readfile(name);
    if (!bytes) return std::nullopt;
    resetgamedb();
    int games = wholegames(*bytes);
    resetgamedb();
    if (games < 0) return std::nullopt;
    return candidate{std::move(*bytes), games};
}

// What a file that the reader took whole may still show.
enum class damage { none, nogames, noreserved, cut };

damage damageof(std::string_view bytes, const inishape& shape, int games) {
    if (bytes.empty() || (shape.whole() && games == 0)) return damage::nogames;
    if (!shape.defaults || !shape.settings) return damage::noreserved;
    return shape.endswhole ? damage::none : damage::cut;
}

const char* whatiswrong(damage d) {
    switch (d) {
    case damage::nogames: return "it holds no games";
    case damage::noreserved: return "it lacks the records of the default options and the settings";
    default: return "its last record is cut short";
    }
}

void reload(std::string_view bytes) {
    resetgamedb();
    loadini(bytes);
}

// Puts the bytes in kiralo.ini's place, the file as it was kept first;
// ends the program when either write fails.
void takeinstead(std::string_view current, const std::string& bytes, const char* from) {
    std::optional<std::string> kept = keepasitis(current);
    if (!kept) endwithmessage("\n\nFailed to keep a copy of KIRALO.INI as it is! Nothing was changed.\n\n", 1);
    if (!platform::replacefile(inifilename, bytes))
        endwithmessage("\n\nFailed while writing new KIRALO.INI! Check file permissions/disk space!\n\n", 1);
    platform::term().print(std::string(from) + " takes the place of KIRALO.INI, which is kept as it was in " +
                           *kept + "\n");
}

// The whole kiralo.ini.new of a save in place that was cut short: taken
// when kiralo.ini is torn (it begins with the new bytes and goes on, or
// is not a whole database), offered when it is whole but different, and
// removed when the copy was done. Returns the bytes to open.
std::string withnewfile(std::string bytes) {
    std::optional<candidate> fresh = wholefile(newfile);
    if (!fresh) return bytes;
    if (fresh->bytes == bytes) {
        platform::removefile(newfile);
        return bytes;
    }
    platform::terminal& t = platform::term();
    bool torn = bytes.starts_with(fresh->bytes) || wholegames(bytes) < 0;
    resetgamedb();
    if (!torn) {
        t.print("\n\nKIRALO.INI.NEW, the whole file of a save that was cut short, differs from KIRALO.INI.\n");
        t.print("\nOptions :\n  (N)ew file KIRALO.INI.NEW in its place (KIRALO.INI is kept as it is)\n"
                "  (O)pen KIRALO.INI as it is\n  (E)xit back to DOS\n\n");
        char choice = consolechoice("NOE");
        if (choice == 'E') endwithmessage(exiting, 2);
        if (choice == 'O') return bytes;
    }
    takeinstead(bytes, fresh->bytes, "KIRALO.INI.NEW");
    // Its bytes are now the file's (a copy in place has removed it already).
    if (platform::holdsbytes(newfile, fresh->bytes)) platform::removefile(newfile);
    return std::move(fresh->bytes);
}

// A damaged kiralo.ini: says what is wrong and offers the backup when it
// is a whole database with games. Loads what the user chose.
void damagedprompt(std::string_view bytes, damage d, const std::optional<candidate>& backup) {
    platform::terminal& t = platform::term();
    const bool offered = backup && backup->games > 0 && !onlylooking();
    t.print(std::string("\n\nKIRALO.INI looks damaged: ") + whatiswrong(d) + "!\n");
    if (offered) t.print("The backup KIRINI.BAK holds " + std::to_string(backup->games) + " games.\n");
    else t.print("There is no whole backup (KIRINI.BAK) to put in its place.\n");
    t.print("\nOptions :\n");
    if (offered) t.print("  (B)ackup KIRINI.BAK in its place (KIRALO.INI is kept as it is)\n");
    t.print("  (O)pen KIRALO.INI as it is\n  (E)xit back to DOS\n\n");
    char choice = consolechoice(offered ? "BOE" : "OE");
    if (choice == 'E') endwithmessage(exiting, 2);
    if (choice == 'B') {
        takeinstead(bytes, backup->bytes, "KIRINI.BAK");
        reload(backup->bytes);
    } else {
        reload(bytes);
    }
}

// A file the reader refuses: the read-error prompt, which also offers the
// backup when it is a whole database with games.
void refusedprompt(std::string_view bytes) {
    std::optional<candidate> backup = wholefile(backupfile);
    const bool offered = backup && backup->games > 0 && !onlylooking();
    // Offered again for as long as the conversion cannot read the file.
    for (;;) {
        if (readerrorchoice(offered) == 'B') {
            takeinstead(bytes, backup->bytes, "KIRINI.BAK");
            reload(backup->bytes);
            return;
        }
        runconversion();
    }
}

}  // namespace

void openstart(std::string bytes) {
    if (!onlylooking()) bytes = withnewfile(std::move(bytes));
    inishape shape;
    resetgamedb();
    switch (readini(bytes, shape)) {
    case readoutcome::read: break;
    case readoutcome::toomany: endwithmessage(toomanyentries, 2);
    case readoutcome::damaged: return refusedprompt(bytes);
    }
    damage d = damageof(bytes, shape, gamedb.count);
    if (d == damage::none) {
        if (!onlylooking()) backupini(bytes, backupfile);
        return;
    }
    std::optional<candidate> backup = wholefile(backupfile);
    if (d == damage::nogames && !(backup && backup->games > 0)) {
        // Nothing to lose: an empty database opens as always.
        reload(bytes);
        if (!onlylooking()) backupini(bytes, backupfile);
        return;
    }
    damagedprompt(bytes, d, backup);
}

// The emulator command line, the archiver commands, the run of a game and
// the upkeep of a game's stored files.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/process.h"

// An emulator command line: the game's exe text, then the arguments.
using emulatorwords = std::vector<std::string>;

// The classic emulator's command line for game i.
emulatorwords buildcmdline(int i);
// The words of text. Blanks only separate words: no argument is ever empty.
std::vector<std::string> splitextra(std::string_view text);
void showcmdline(int i);

struct emulatorinfo;
// Each run of today's emulator on packed archives works in a new folder of
// the main folder, named this and six more characters.
constexpr const char* runfolderprefix = "kiralo-run-";
// The folders of one run of today's emulator: the main folder, and the
// folder that holds the run's working folder (empty when the emulator
// reads the game's archives itself).
struct todaysfolders {
    std::string main;
    std::string workparent;
};
// An alternative ROM, sample or picture folder (DOS form) as an absolute
// path: a relative one lies beside the main folder's own folders, as the
// classic working folder sees it ("..\roms2" and "roms2" are both
// main/roms2). Empty when it is not set.
std::string alternativefolder(const std::string& mainfolder, const std::string& text);
// The command line for game i as today's emulator takes it: for each
// option the switch that does the same job today, only those the emulator
// listed, then the folders of the run, then the extra parameters.
emulatorwords buildtodayscmdline(int i, const emulatorinfo& info, const todaysfolders& folders);
// The options of game i, by their labels, that give the classic emulator
// words but have no switch that today's emulator listed.
std::vector<std::string> todaysleftout(int i, const emulatorinfo& info);

// The archiver command set selected last. The command texts and the
// extension end in one blank, as the command lines are put together.
struct archivecommands {
    std::string packtool, unpacktool, extractcmd, movecmd, deletecmd, archiveext;
};
extern archivecommands archivecmds;

void setarchivecmds(unsigned char kind);
// The archiver of a Compress code: 'y', 'r' or 'a'; 'n' (the emulator reads
// the archives itself) for None and for every code without a set.
inline unsigned char archivekind(unsigned char compress) {
    return compress == 'y' || compress == 'r' || compress == 'a' ? compress : 'n';
}
unsigned char storekind(const char* prefix);
std::string toolprefix(const std::string& tool);
// The store archive of a store folder ("hi" gives "hi\hi.zip"), its kind's
// command set selected; empty when the folder holds no store archive.
std::string storearchive(const std::string& dir);
// The store archive as storearchive gives it, when both halves of its
// archiver are here: a store unpacked but never packed again would give
// the emulator the stored files on every run and lose each new one.
// Otherwise empty, and why holds the line that tells the user.
std::string usablestore(const std::string& dir, const std::string& mainfolder, std::string& why);
// Shows the lines of usablestore, each once while the program runs.
void tellunusedstores(const std::vector<std::string>& lines, const std::string& mainfolder);
// The game's entries of the store in dir, unpacked before a rename. False,
// after telling the user, when they could not be: the store's entries
// then keep the old name (repacksettings is not to run for dir).
bool unpacksettings(const char* dir, const char* game);
void repacksettings(const char* dir, const char* oldname, const char* newname);
// A file or folder of that name (trailing blanks are not part of it).
bool fileexists(const std::string& path);
int deletefiles(const char* pattern);

// The extension of the selected set without its trailing blank (".zip").
std::string archiveextension();

// Archiver commands are lists of words in the DOS form of the command
// lines ("..\pkunzip" "-o" "..\roms\pacman.zip"): the words of the command
// text, then each operand as one word, whatever it holds.
using commandwords = std::vector<std::string>;

// Unpacks a whole archive into the current folder: the ROM and sample
// archives of a run. archive is a DOS path ("..\roms\pacman.zip").
commandwords unpackarchivewords(const std::string& archive);
// Unpacks the members pattern from an archive into a folder: the stores
// of a run and of a rename, and screenshots. withprefix puts the tool
// prefix in front (the rename leaves it off).
commandwords unpackmemberswords(const std::string& archive, const std::string& folder,
                                const std::string& pattern, bool withprefix);
// Moves files (a DOS path, wild cards allowed) into an archive.
commandwords movewords(const std::string& archive, const std::string& files, bool withprefix);
// Deletes members from an archive.
commandwords deletewords(const std::string& archive, const std::vector<std::string>& members,
                         bool withprefix);

// The words of a DOS-form archiver command as they are run here: the first
// the program's path, each path converted, Info-ZIP standing in for a
// missing PKZIP/PKUNZIP. Empty when nothing is to be run (no such program,
// or no file matches the files to be moved). Programs are looked up as
// "..\" + the tool where the command says so, else in the main folder
// (mainfolder, or the current folder when empty), then on the PATH.
commandwords archiverprogramwords(const commandwords& doswords, const std::string& mainfolder = {});
// Runs a DOS-form archiver command, standard output and standard error
// into kiralo.unz in the current folder, standard input /dev/null, no
// controlling terminal (so that it cannot stop to ask anything). The
// result is the archiver's; callers do not need it.
platform::runresult runarchiver(const commandwords& doswords, const std::string& mainfolder = {});
// The same, stopped (with everything it started) when stopwhen says so or
// an ending signal held back by the run arrives; not started after one.
platform::runresult runarchiver(const commandwords& doswords, const std::string& mainfolder,
                                std::function<bool()> stopwhen);
// The words that list the entries of an archive (a DOS path) of the
// selected set: unzip -Z1, rar (or unrar) lb, arj v. Empty when no program
// here can list it.
commandwords listwords(const std::string& archive, const std::string& mainfolder = {});
// The words that list an archive of the selected set with the total of
// its unpacked sizes: unzip -Zt, arj l. Empty for rar, and when no
// program here can list it.
commandwords sizelistwords(const std::string& archive, const std::string& mainfolder = {});
// Is a program here for the selected set's packing (or unpacking), as
// runarchiver would find it? Called in the main folder.
bool archiverfound(bool packing, const std::string& mainfolder = {});

// Is the text a name that can stand for one file in a folder: not empty,
// not "." nor "..", without '/', '\' or ':', without the wild cards '*',
// '?' and '[' ']' (which would reach other games' files), and not starting
// with '-' (which a program would read as a switch) nor with '@' or '!'
// (which rar and arj read as a list of names)?
bool plainname(std::string_view name);
// Is the text one name in a folder (not empty, not "." nor "..", without
// '/', '\' or ':')? Enough for a file operation without a program
// between, such as a rename.
bool onefilename(std::string_view name);

// Runs game i. True when the database changed on the way (its ROMs were
// missing, and it is now marked so) and is to be saved.
bool rungame(int i);
// Around a run of today's emulator, in the main folder: the kept scores
// hi\<game>.hi go to where its high-score plugin reads and writes them,
// hi\hiscore\<game>.hi (both folders made), and come back afterwards.
void placetodaysscores(const std::string& game);
void taketodaysscores(const std::string& game);
std::vector<std::string> listsubdirs();
[[noreturn]] void abnormalexit(bool changeup);

void clearsettings(int i);
void clearfiles(const char* game, int mode);
bool renamesettings(const char* oldname, const char* newname, int n);
// When another game than n has the old or the new name (in any letter
// case), the files of that name are its files too: they are not moved,
// and the screen says so. True then.
bool namesshared(const char* oldname, const char* newname, int n);

// The emulator program for an exe text: a file in the main folder named exe
// or exe + ".exe" in any letter case that can be run, else the lower-case
// name, then the name as written, on the PATH and in the games folders
// (platform::findprogram). An exe text that names the program by its path
// gives that file, as an absolute path, when it can be run. Empty when
// there is none, and for any other exe text that is not a plain name.
// Called in the main folder.
std::string findemulator(const char* exe);
// Does the exe text name the program by its path (absolute, or from the
// main folder)?
bool namesbypath(std::string_view exe);

// A program looked up in a folder: a file named name or name + ".exe" in
// any letter case that can be executed. Its path, or empty.
std::string findinfolder(const std::string& folder, const std::string& name);

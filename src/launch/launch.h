// The emulator command line, the archiver commands, the run of a game and
// the upkeep of a game's stored files.
#pragma once
#include <string>
#include <string_view>
#include <vector>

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

// A file or folder of that name (trailing blanks are not part of it).
bool fileexists(const std::string& path);
int deletefiles(const char* pattern);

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
// The game's stored settings, high scores and ROM files, loose and in the
// stores, carried over to its new name (after the database is saved).
void renamegamefiles(const std::string& oldname, const std::string& newname, int n);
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

// Running an archiver command given in its DOS form: which program runs
// it, the words that program is given here, and where its messages go.
#pragma once
#include <functional>
#include <optional>
#include <string>

#include "launch/archivers.h"
#include "platform/system/process.h"

// Every archiver's messages go to this file in the current folder.
constexpr const char* archiveroutput = "kiralo.unz";

// The words of a DOS-form archiver command as they are run here: the first
// the program's path, each path converted, Info-ZIP standing in for a
// missing PKZIP/PKUNZIP. Empty when nothing is to be run (no such program,
// or no file matches the files to be moved). Programs are looked up as
// "..\" + the tool where the command says so, else in the main folder
// (mainfolder, or the current folder when empty), then on the PATH.
commandwords archiverprogramwords(const commandwords& doswords, const std::string& mainfolder = {});
// Runs a DOS-form archiver command, standard output and standard error
// into archiveroutput, standard input /dev/null, no controlling terminal
// (so that it cannot stop to ask anything). The result is the archiver's.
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
// What a listing command (of listwords or sizelistwords) printed, its
// output taken through archiveroutput, which is then removed; nothing when
// there is no command, it could not run, was killed or left no output.
struct archivelisting {
    int status = 0;  // the lister's exit code
    std::string text;
};
std::optional<archivelisting> runlisting(const commandwords& words);
// Is a program here for the selected set's packing (or unpacking), as
// runarchiver would find it? Called in the main folder.
bool archiverfound(bool packing, const std::string& mainfolder = {});

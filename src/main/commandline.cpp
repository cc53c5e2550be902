// The command line: --help and --version answer at once, anything else
// is a usage error; with no arguments the program starts as always.
#include <cstdio>
#include <cstring>
#include <string>

#include "main/startup.h"
#include "version.h"

namespace {

// The text is laid out by hand for a terminal 80 columns wide, and it goes to standard output as
// it stands.
constexpr const char* usage =
    "Usage: kiralo [--help | --version]\n"
    "\n"
    "KIRALO is a full-screen, keyboard-driven front-end for the MAME arcade\n"
    "emulator. Started without arguments it works in the current folder: it\n"
    "keeps its database of games in kiralo.ini there (offering to create one\n"
    "when it is missing), with the backup kirini.bak, and runs the emulator,\n"
    "the archivers and their files from that folder.\n"
    "\n"
    "  --help     show this text and end\n"
    "  --version  show the version and end\n"
    "\n"
    "Environment:\n"
    "  TERM                     the kind of terminal; \"dumb\" cannot show the screen\n"
    "  LC_ALL, LC_CTYPE, LANG   the locale: its character set is the screen's and the\n"
    "                           keys' (UTF-8 when all three are unset)\n"
    "  COLORTERM                \"truecolor\" or \"24bit\": the PC's own colours, exactly\n"
    "  ESCDELAY                 how many milliseconds Escape waits for the rest of a\n"
    "                           key (25, or 100 over a remote login)\n"
    "  SSH_CONNECTION, SSH_TTY  a remote login\n"
    "  PATH                     where the emulator and the archivers are found\n"
    "  DISPLAY                  the X display of the screenshot window\n"
    "\n"
    "The terminal must be at least 80x24. The manual: man 6 kiralo\n";

constexpr const char* version = "kiralo " KIRALO_VERSION "\n";

// Writes the text to the stream: 0 when all of it arrived, else 1.
int answer(std::FILE* stream, const char* text) {
    // The stream may only buffer the text here, so a full disk can first show at the flush. The
    // flush comes first in the test below and so runs even after a failed write.
    bool written = std::fputs(text, stream) >= 0;
    return std::fflush(stream) == 0 && written ? 0 : 1;
}

}  // namespace

int answercommandline(int argc, const char* const* argv) {
    // This value tells the caller to go on starting; the other returns are exit codes.
    if (argc <= 1) return startnormally;
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0) return answer(stdout, usage);
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) return answer(stdout, version);
    // Reached with a known option only when more arguments follow it, so argv[2] exists. The
    // message names the first argument that does not belong: "x" for "--help x", but "x" for "x
    // --help" as well.
    bool known = std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "--version") == 0;
    std::string wrong = known ? argv[2] : argv[1];
    // A lone "-" is called an argument, not an option; "-x" is an unknown option.
    bool option = !known && wrong.size() > 1 && wrong[0] == '-';
    std::string error = option ? "kiralo: unknown option '" + wrong + "'\n"
                               : "kiralo: unexpected argument '" + wrong + "'\n";
    error += "Try 'kiralo --help' for more information.\n";
    // Whether the message arrived is not asked, since the exit code is 2 either way.
    answer(stderr, error.c_str());
    return 2;
}

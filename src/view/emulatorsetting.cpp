/*
 * Looks up one setting of a game's emulator, going from the index to the game's record, to its
 * program, to that program's settings; a step that finds nothing gives an empty string.
 */
#include "view/emulatorsetting.h"

#include "db/gamedb.h"
#include "launch/emulator.h"
#include "launch/fieldtext.h"
#include "launch/launch.h"
#include "platform/system/files.h"

std::string emulatorsetting(int index, const std::string& name) {
    if (index < 0 || index >= gamedb.count) return "";
    std::string program = findemulator(fieldtext(gamedb.records[index].exe).c_str());
    if (program.empty()) return "";
    // A relative path is taken from the current directory.
    if (program.front() != '/') program = platform::currentdir() + "/" + program;
    const emulatorinfo& emulator = knowemulator(program);
    auto setting = emulator.settings.find(name);
    return setting == emulator.settings.end() ? "" : setting->second;
}

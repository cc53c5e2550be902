/*
 * Unpacks one archive into the current folder in three steps: compare the listed size with the
 * free space, show the waiting screen, then run the archiver with a check for Escape. The size
 * comes from the summary line of the archiver's own listing. The space check only refuses when
 * both numbers are known.
 */
#include "launch/unpacking.h"

#include <sstream>
#include <string>

#include "launch/archiverrun.h"
#include "launch/archivers.h"
#include "launch/fieldtext.h"
#include "platform/terminal/keyboard.h"
#include "platform/system/diskspace.h"
#include "platform/system/endings.h"
#include "platform/system/process.h"
#include "platform/terminal/terminal.h"
#include "screen/screen.h"

namespace {

bool alldigits(const std::string& word) {
    return !word.empty() && word.find_first_not_of("0123456789") == std::string::npos;
}

// The unpacked size the archive lists, when a program here lists it.
std::optional<std::uint64_t> archivesize(const std::string& archive, const std::string& mainfolder) {
    std::optional<archivelisting> listing = runlisting(sizelistwords(archive, mainfolder));
    if (!listing) return std::nullopt;
    return listedsize(listing->text);
}

bool fits(const std::string& archive, const std::string& mainfolder) {
    std::optional<std::uint64_t> needed = archivesize(archive, mainfolder);
    std::optional<std::uint64_t> room = platform::freespace(".");
    // An unknown size or unknown free space counts as fitting, so an archive that cannot be listed
    // is still tried.
    if (!needed || !room || *needed <= *room) return true;
    // The need is rounded up and the free space down, so the message cannot show equal numbers:
    // 3000003 bytes read as 3 MB, and 2.9 MB free as 2 MB.
    constexpr std::uint64_t megabyte = 1024 * 1024;
    messagescreen({{8, "Not enough disk space to unpack " + shortenedpath(archive, 40) + "!", 6},
                   {10, "It needs " + std::to_string(*needed / megabyte + 1) + " MB, " +
                            std::to_string(*room / megabyte) + " MB are free....", 6},
                   {12, "The game is not run.", 5}});
    return false;
}

void showunpacking(const std::string& archive) {
    clearscreen(schemeattr(5));
    centretext(8, "Please Wait", schemeattr(5));
    centretext(10, "Unpacking " + shortenedpath(archive, 60), schemeattr(6));
    centretext(12, "Press Escape to stop.", schemeattr(6));
    updatescreen();
}

// Keys typed meanwhile are read; Escape among them stops the unpacking.
bool escapetyped() {
    bool escape = false;
    // The loop does not end at the first Escape: it empties the key queue, so that keys typed
    // during the wait do not reach a later screen.
    while (platform::term().keywaiting()) {
        platform::keypress k = platform::pollkey();
        escape = escape || k.ischaracter(platform::key::escape);
    }
    return escape;
}

}  // namespace

std::optional<std::uint64_t> listedsize(const std::string& listing) {
    std::istringstream lines(listing);
    std::string line;
    std::optional<std::uint64_t> total;
    while (std::getline(lines, line)) {
        std::istringstream in(line);
        std::string count, files, size;
        in >> count >> files >> size;
        // Only the first two words tell a summary line from the lines about single files; the
        // comma is there with unzip and absent with arj.
        if (!alldigits(count) || (files != "file," && files != "files," && files != "file" && files != "files"))
            continue;
        // Nineteen digits always fit in 64 unsigned bits, so stoull below cannot throw for a
        // number out of range.
        if (!alldigits(size) || size.size() > 19) continue;
        // A later summary line replaces an earlier one; the totals are not added up.
        total = std::stoull(size);
    }
    return total;
}

unpackend unpackarchive(const std::string& archive, const std::string& mainfolder) {
    if (!fits(archive, mainfolder)) return unpackend::nospace;
    showunpacking(archive);
    platform::runresult result = runarchiver(unpackarchivewords(archive), mainfolder, escapetyped);
    clearscreen(0x07);
    updatescreen();
    // An ending signal held back during the run counts as a stop too, even when the archiver
    // itself was not stopped.
    return result.stopped || platform::heldending() ? unpackend::stopped : unpackend::done;
}

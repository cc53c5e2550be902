// The unpacking of a run's ROM and sample archives into the working
// folder: refused when the archive's unpacked sizes would not fit on the
// disk, shown while it lasts, and stopped by Escape.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

enum class unpackend {
    done,     // the archiver ran to its end
    nospace,  // refused, after telling the user
    stopped,  // ended by Escape or an ending signal
};

// Unpacks the archive (a DOS path, in the selected set) into the current
// folder.
unpackend unpackarchive(const std::string& archive, const std::string& mainfolder);

// The total of the unpacked sizes in a listing of sizelistwords (the
// summary line: "2 files, 3000003 bytes uncompressed, ..." of unzip,
// "     2 files    3000003        838 0.000" of arj); nothing when the
// listing holds none.
std::optional<std::uint64_t> listedsize(const std::string& listing);

// Files of the previous format: each record holds only the key, the title,
// the sample name and up to 17 option codes. They are read, completed with
// fixed values and written again in the current format.
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "db/inifile.h"
#include "db/inifileparts.h"
#include "platform/system/files.h"
#include "platform/system/foldcase.h"

namespace {

// Option codes the previous format holds: 17 for a game or the default
// record (the later slots count as missing, which gives slots 17 to 24
// their values of the time: No Rotate off, Flicker 0%, Extra Opt off, Beam
// Size 1.0, Stereo on, Triplebuf off, Transluc. on), and 4 for the settings
// (colour scheme, flashing, cheats, logging).
constexpr recordformat previousformat = {false, 17, 4};

// Does the file hold lines of the current format (the lines of markers
// 128, 129 and 130, which the previous format never has)? Then it is a
// damaged current file, which the conversion reads only in part.
bool holdscurrentlines(std::string_view bytes) {
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        auto marker = static_cast<unsigned char>(bytes[at]);
        bool linestart = at == 0 || bytes[at - 1] == '\n';
        if (linestart && (marker == exemarker || marker == extramarker || marker == basemarker)) return true;
    }
    return false;
}

conversionoutcome outcomeofreading(readoutcome read) {
    switch (read) {
    case readoutcome::read: return conversionoutcome::converted;
    case readoutcome::toomany: return conversionoutcome::toomany;
    case readoutcome::damaged: break;
    }
    return conversionoutcome::damaged;
}

}  // namespace

readoutcome readoldini(std::string_view bytes) {
    inishape shape;
    return readrecords(bytes, previousformat, shape);
}

conversionresult convertini(std::string_view bytes) {
    conversionresult result{conversionoutcome::converted, ""};
    if (holdscurrentlines(bytes)) {
        std::optional<std::string> kept = keepasitis(bytes);
        if (!kept) return {conversionoutcome::notkept, ""};
        result.kept = *kept;
    }
    result.outcome = outcomeofreading(readoldini(bytes));
    if (result.outcome == conversionoutcome::converted && !writeini()) result.outcome = conversionoutcome::notwritten;
    return result;
}

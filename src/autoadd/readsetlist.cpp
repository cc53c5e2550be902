#include "autoadd/readsetlist.h"

#include <utility>

#include "autoadd/boxes.h"
#include "db/setlist.h"
#include "platform/system/clock.h"
#include "platform/system/endings.h"
#include "platform/system/process.h"
#include "platform/terminal/keyboard.h"
#include "screen/progress.h"

namespace {

constexpr progressbox listbox = {autoaddbox::column, 8, autoaddbox::width, "Reading the emulator's list of sets",
                                 "ESC - Stop"};
constexpr std::int64_t redrawevery = 50;  // milliseconds: at most 20 frames a second

// The box, drawn again when it has something new to show and the last
// frame is old enough.
class listprogress {
public:
    void show(const setlistreader& reader, bool now = false) {
        std::int64_t time = platform::millisecondsnow();
        if (!now && time - drawn < redrawevery) return;
        if (!now && reader.lastset() == shownset) return;
        drawn = time;
        shownset = reader.lastset();
        drawprogress(listbox, shownset, reader.fraction(), schemeattr(5));
    }

private:
    std::int64_t drawn = 0;
    std::string shownset;
};

// Has Escape been pressed? Other keys are passed over, a few at a time.
bool escapepressed() {
    for (int read = 0; read < 16; ++read) {
        platform::keypress key = platform::pollkey();
        if (key.none()) return false;
        if (key.ischaracter(platform::key::escape)) return true;
    }
    return false;
}

setlistoutcome failure(std::string reason) { return {setlistend::failed, std::move(reason), 0}; }

}  // namespace

setlistoutcome readsetlist(const std::string& program, factstable& into, std::string& version) {
    platform::holdendings held;  // the emulator is ended before the program is
    setlistreader reader;
    listprogress progress;
    progress.show(reader, true);
    bool escape = false;
    platform::runoptions options;
    options.stoppable = true;
    options.owngroup = true;  // the emulator's own children end with it
    options.noterminal = true;
    options.stopwhen = [&] {
        progress.show(reader);  // a set begun since the last frame, while nothing more comes
        return escape = escape || escapepressed();
    };
    platform::runresult run = platform::streamprogram({program, "-listxml"}, options, [&](std::string_view piece) {
        bool going = reader.feed(piece);
        progress.show(reader);
        return going;
    });
    if (int signal = platform::heldending()) return {setlistend::ended, "", signal};
    if (!run.started) return {setlistend::nostart, "", 0};
    if (escape) return {setlistend::stopped, "", 0};
    if (!reader.error().empty()) return failure(reader.error());
    if (run.signal != 0) return failure("ended by signal " + std::to_string(run.signal));
    if (run.status != 0) return failure("exit status " + std::to_string(run.status));
    if (!reader.finish()) return failure(reader.error());
    progress.show(reader, true);
    into = std::move(reader.sets());
    version = reader.version();
    return {setlistend::read, "", 0};
}

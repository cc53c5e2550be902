// kiralo.own's reader on any bytes: every line is taken or set aside, and
// what is taken is written back as lines that read again to the same text.
#include <string>
#include <vector>

#include "db/owngames.h"
#include "fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using fuzzsupport::require;
    std::string text(fuzzsupport::bytes(data, size));
    owngamestable table;
    std::vector<std::string> damaged = table.taketext(text);
    for (const std::string& line : damaged) require(line.find('\n') == std::string::npos);
    std::string written = table.text();
    owngamestable again;
    require(again.taketext(written).empty());
    require(again.text() == written);
    for (const auto& [name, game] : table.all()) {
        require(again.isfavourite(name) == game.favourite || (!game.favourite && game.plays == 0 && game.seconds == 0));
        require(game.plays >= 0 && game.seconds >= 0);
    }
    return 0;
}

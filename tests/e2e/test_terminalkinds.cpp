// The program on terminals of different kinds and settings (tmux, 80x25):
// what it draws with, and what it refuses.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/tempfolder.h"
#include "support/tmuxsession.h"

namespace {

namespace fs = std::filesystem;

TEST(terminalkinds, ADumbTerminalIsToldItCannotShowTheScreen) {
    tmuxsession s;
    writebytes(s.folder() / "kiralo.ini", "");
    s.start(KIRALO_BINARY, {}, {"TERM=dumb"});
    EXPECT_EQ(s.waitforexit(), 1);
    std::string screen = s.screentext();
    EXPECT_NE(screen.find("KIRALO cannot show its screen on this terminal (TERM=dumb)"), std::string::npos) << screen;
    EXPECT_EQ(screen.find("─"), std::string::npos) << screen;
    // Nothing was started: no backup of the database.
    EXPECT_FALSE(fs::exists(s.folder() / "kirini.bak"));
    EXPECT_EQ(s.modesafter(), s.modesbefore());
}

}  // namespace

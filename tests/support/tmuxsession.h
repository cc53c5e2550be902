// Drives a program as a user at a terminal would: in a detached tmux
// session of exactly 80x25 (TERM=tmux-256color, LC_ALL=C.UTF-8) on a
// private tmux server, in a fresh temporary folder.
//
//     tmuxsession s;                      // folder made, nothing runs yet
//     writebytes(s.folder() / "kiralo.ini", "");
//     s.start();                          // build/kiralo in s.folder()
//     ASSERT_TRUE(s.waitfor("Options :"));
//     s.type("e");                        // literal characters
//     s.press("Escape");                  // tmux key names: Up, F1, C-j, Enter
//     EXPECT_EQ(s.waitforexit(), 1);      // the program's exit status
//
// The screen stays readable after the program has ended (the pane stays
// open), so what it left behind can be checked too.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The colours and attributes of one cell as the terminal shows them, in
// SGR numbers: fg 30-37 or 90-97, bg 40-47 or 100-107, -1 the default.
struct cellstyle {
    int fg = -1;
    int bg = -1;
    bool bold = false;
    bool blink = false;
    int fgrgb = -1;  // 24-bit colours as 0xRRGGBB, -1 none
    int bgrgb = -1;
    std::string character;  // UTF-8
};

// The cells of a coloured screen (see colouredscreen), row by row, each
// with the style it is shown in; the style runs on from one row to the
// next as tmux sends it.
std::vector<std::vector<cellstyle>> cellstyles(const std::string& coloured);

class tmuxsession {
public:
    tmuxsession();
    ~tmuxsession();  // ends the tmux server, removes the folders
    tmuxsession(const tmuxsession&) = delete;
    tmuxsession& operator=(const tmuxsession&) = delete;

    // Where the program runs; put its files here before start().
    const std::filesystem::path& folder() const { return work; }

    // Starts the program with the arguments; environment entries are
    // "NAME=value".
    void start(const std::string& program = KIRALO_BINARY, const std::vector<std::string>& arguments = {},
               const std::vector<std::string>& environment = {});

    // The terminal's size at the start (80x25 unless set before start()).
    void startsize(int columns, int rows) {
        startcolumns = columns;
        startrows = rows;
    }

    void type(std::string_view text);     // literal characters
    // Bytes exactly as a terminal in another character set sends them
    // (tmux would read the literal characters as UTF-8).
    void typebytes(std::string_view bytes);
    void press(std::string_view keyname); // one tmux key name
    void resize(int columns, int rows);   // the terminal changes size

    // The 25 rows as shown (UTF-8, trailing blanks dropped).
    std::vector<std::string> screen();
    std::string screentext();             // the rows joined by '\n'
    // The same with the SGR sequences of the colours and attributes.
    std::string colouredscreen();
    // The coloured screen once it has stood unchanged for the quiet time
    // (a whole screen may reach tmux in several reads); the last one seen
    // if it still changes after the time.
    std::string settledscreen(int quiet = 250, int milliseconds = 10000);
    // The cell at the column and row (from 0) of the pane.
    cellstyle style(int column, int row);
    // A tmux format of the pane, e.g. "#{alternate_on}", "#{cursor_flag}".
    std::string pane(std::string_view format);

    // True when the text stands on the screen within the time.
    bool waitfor(std::string_view text, int milliseconds = 20000);
    // True when the text has gone from the screen within the time.
    bool waitgone(std::string_view text, int milliseconds = 20000);
    // The exit status once the program ended (128 + n when signal n ended
    // it); empty if it still runs after the time.
    std::optional<int> waitforexit(int milliseconds = 20000);
    // The program's process id while it runs, else -1.
    int programpid();
    // The terminal's settings (stty -a) before the program and after it.
    std::string settingsbefore();
    std::string settingsafter();
    // The same without the size line, which tmux may vary.
    std::string modesbefore();
    std::string modesafter();

private:
    std::string tmux(const std::string& arguments);

    std::filesystem::path base, work, control;
    std::string socket;
    std::string socketpath;
    int startcolumns = 80, startrows = 25;
};

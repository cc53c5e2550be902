// The 80x25 cell display, the keyboard and the console: the one way the
// program reaches the terminal. The real terminal and the in-memory double
// both implement this interface.
#pragma once
#include <string_view>

#include "platform/terminal/keys.h"

namespace platform {

constexpr int screencols = 80;
constexpr int screenrows = 25;
constexpr int screenbytes = screencols * screenrows * 2;
constexpr int waitforever = -1;

// What the terminal can show beside its cells, as it answered the
// questions asked of it (once a run) and as its size says.
struct terminalgraphics {
    bool multiplexer = false;  // inside tmux or screen: asked nothing, shows symbols
    bool answered = false;     // answered the device-attributes question
    bool sixel = false;        // named sixel graphics (4) among its attributes
    bool kitty = false;        // accepted the kitty graphics question
    int columns = screencols;  // the terminal's size in cells
    int rows = screenrows;
    int cellwidth = 0;         // a cell's size in pixels; 0 where the terminal does not say
    int cellheight = 0;
    int colours = 16;          // 8, 16, 256 or truecolours
    bool utf8 = true;          // the locale's set is UTF-8
};

class terminal {
public:
    virtual ~terminal() = default;

    // Puts all 2000 cells (character in code page 437, then PC attribute)
    // on the display. The terminal may hold them back until flush() or the
    // next wait (for input, a child program or a pause), and then sends
    // only the cells that differ from what it shows.
    virtual void show(const unsigned char* cells) = 0;
    // Sends what show() held back. Every wait does this first.
    virtual void flush() = 0;
    // Enters the full-screen mode (cleared); the cells shown from then on
    // stand there. After leavefullscreen() at the end it is not entered again.
    virtual void enterfullscreen() = 0;
    // Leaves the full-screen mode for good: later console lines stand on the
    // normal screen.
    virtual void leavefullscreen() = 0;
    virtual void setcursor(bool visible) = 0;

    // Keyboard: a stream of whole PC keys.
    virtual bool keywaiting() = 0;
    // Pre: keywaiting() is true.
    virtual keypress readkey() = 0;
    // Blocks (without using the processor) until a key is waiting, the
    // display was redrawn after a resize or a stop, an ending signal arrived
    // while a run holds them back, or the time has passed (never, for
    // waitforever).
    virtual void waitforinput(int milliseconds) = 0;

    // Plain console output (prompts and closing lines).
    virtual void print(std::string_view text) = 0;

    // The pair of steps around a child program that uses the terminal:
    // suspend leaves the full screen (cursor shown, normal modes, the
    // child's output visible); resume comes back and redraws.
    virtual void suspend() = 0;
    virtual void resume() = 0;
    // While suspended: clears the terminal's text, so that what it shows
    // from then on is the child program's own.
    virtual void clearconsole() = 0;

    // A terminal of 24 rows leaves one row of the 25 out: row 0, the title
    // bar, whose text then stands in the window's title, unless the screen
    // in front names another row it can spare.
    virtual void setsparerow(int row) { (void)row; }
    virtual bool leavesrowout() { return false; }
    // At start-up, while the terminal is smaller than 80x24: shows how big
    // it must be and waits until it is; Escape ends the program there.
    virtual void waitforroom() {}

    // A picture beside the cells. graphics() asks the terminal the first
    // time (at most about 100 ms) and keeps the answer; the answers never
    // reach the keys. drawimage() sends what was shown so far, then the
    // bytes as they are, the cursor at the top left; removeimage() takes
    // the picture away (a kitty image deleted too) and draws every cell
    // again.
    virtual terminalgraphics graphics() { return {}; }
    virtual void drawimage(std::string_view bytes) { (void)bytes; }
    virtual void removeimage() {}

    // Undoes every terminal mode; safe to call twice.
    virtual void restore() = 0;
};

// The terminal in use; the real one unless a test installed a double.
terminal& term();
void useterminal(terminal* t);

// Starts the real terminal (raw keyboard, Ctrl-C as a character, handlers
// that restore the terminal on every way out). Called once at start-up.
void startconsole();

// Installs the handlers that restore the terminal before the program ends
// by a signal (TERM, HUP, INT, QUIT, PIPE and the crashes, which then end
// it as the signal does by default) and that redraw on a resize.
// startconsole() calls it; call it again after anything else installed
// handlers of its own (the graphics library's start does).
void installsignalhandlers();

// Restores the terminal and ends the process with the status.
[[noreturn]] void exitprocess(int status);

// Tests replace the end of the process (they throw instead).
using exithook = void (*)(int status);
void setexithook(exithook hook);

}  // namespace platform

// The terminal the program runs in: keys from standard input through the
// decoder, cells to standard output through the display.
#include "platform/terminal/realterminal.h"

#include <errno.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <termios.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/terminal/answers.h"
#include "platform/terminal/charset.h"
#include "platform/system/clock.h"
#include "platform/terminal/colours.h"
#include "platform/terminal/display.h"
#include "platform/system/endings.h"
#include "platform/terminal/escapewait.h"
#include "platform/terminal/keydecoder.h"
#include "platform/system/signals.h"
#include "platform/terminal/ttymodes.h"

namespace platform {

namespace {

terminalkind kindfromenvironment() {
    const char* name = std::getenv("TERM");
    terminalkind kind = kindofterminal(name ? name : "");
    // kitty and Alacritty show blinking text steady, also under tmux or
    // with another TERM; they announce themselves in the environment.
    if (std::getenv("KITTY_WINDOW_ID") || std::getenv("ALACRITTY_WINDOW_ID") || std::getenv("ALACRITTY_SOCKET"))
        kind.blinks = false;
    const char* colorterm = std::getenv("COLORTERM");
    if (colorterm && takestruecolour(colorterm)) kind.colours = truecolours;
    if (std::getenv("TMUX") || std::getenv("STY")) kind.multiplexer = true;
    return kind;
}

// How long the terminal has to answer the questions about its graphics.
constexpr int answerwait = 100;

// The colours a picture in symbols may use: the cells' own, or 256 where
// TERM names them.
int picturecolours(int colours) {
    const char* name = std::getenv("TERM");
    std::string_view term = name ? name : "";
    if (colours == 16 && term.size() >= 8 && term.substr(term.size() - 8) == "256color") return 256;
    return colours;
}

constexpr std::int64_t never = INT64_MAX;

// The cells in the locale's character set; outside UTF-8 the frames in the
// terminal's own line-drawing set.
glyphwriter localeglyphs(charset set) {
    if (set == charset::utf8) return {};
    const char* name = std::getenv("TERM");
    return glyphwriter(set, terminallineset(name));
}

// Half the period of the display's own blinking, about 2 Hz.
constexpr int blinkturn = 270;

class ttyterminal : public terminal {
public:
    ttyterminal() : kind(kindfromenvironment()), display(kind.colours) {
        showing = ::isatty(STDOUT_FILENO);
        display.setsoftblink(!kind.blinks);
        decoder.setwait(escapewait());
        // Keys come in the locale's set as the screen goes out in it.
        charset set = localecharset();
        decoder.settyped(set);
        glyphwriter glyphs = localeglyphs(set);
        drawingbytes = glyphs.enablebytes();
        display.setglyphs(std::move(glyphs));
        readsize();
    }

    // The cells wait for the next flush: all the drawing before a wait
    // goes out in one write.
    void show(const unsigned char* cells) override {
        std::memcpy(current, cells, screenbytes);
        hascells = true;
        drawpending = true;
    }

    void flush() override {
        if (drawpending || !held.empty()) draw();
    }

    void enterfullscreen() override {
        if (finished || !showing) return;
        if (!fullscreen) {
            held += enterbytes();
            markfullscreen(leavebytes());
            fullscreen = true;
        }
        held += std::string("\x1b[0m\x1b[H\x1b[2J") + (cursorvisible ? "\x1b[?25h" : "\x1b[?25l");
        display.invalidate();
    }

    void leavefullscreen() override {
        finished = true;
        leave();
    }

    void setcursor(bool visible) override {
        cursorvisible = visible;
        if (fullscreen) held += visible ? "\x1b[?25h" : "\x1b[?25l";
    }

    bool keywaiting() override {
        pump(0);
        return decoder.haskey();
    }

    keypress readkey() override {
        while (!decoder.haskey()) waitforinput(waitforever);
        return decoder.takekey();
    }

    // Sleeps in poll until input, a signal's wake-up or the first time
    // that is really due: the end of the wait, a held Escape's, the
    // display's own blink.
    void waitforinput(int milliseconds) override {
        flush();
        std::int64_t until = milliseconds < 0 ? never : millisecondsnow() + milliseconds;
        for (;;) {
            std::int64_t now = millisecondsnow();
            std::int64_t due = firstdue(until);
            int timeout = due == never ? -1 : static_cast<int>(std::min<std::int64_t>(due > now ? due - now : 0, INT_MAX));
            if (pump(timeout) || decoder.haskey()) return;
            blinkwhendue();
            if (inputended && !decoder.holding()) exitprocess(1);  // the keyboard is gone
            if (millisecondsnow() >= until) return;
        }
    }

    void print(std::string_view text) override {
        flush();
        writeout(text);
        display.forgetcursor();
    }

    void suspend() override {
        if (suspended) return;
        flush();
        suspended = true;
        resumefullscreen = fullscreen;
        leave();
        leaverawmode();
    }

    void clearconsole() override {
        if (suspended) writeout("\x1b[H\x1b[2J");
    }

    void resume() override {
        if (!suspended) return;
        suspended = false;
        enterrawmode();
        decoder.clear();
        takewakeups();  // the size is read again and the screen redrawn here
        readsize();
        if (resumefullscreen && !finished) {
            enterfullscreen();
            draw();
        }
    }

    void restore() override {
        restoremodes();
        fullscreen = false;
    }

    terminalgraphics graphics() override {
        if (!asked) {
            asked = true;
            askgraphics();
        }
        terminalgraphics g = answered;
        winsize size{};
        if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 && size.ws_row > 0) {
            g.columns = size.ws_col;
            g.rows = size.ws_row;
            if (size.ws_xpixel > 0 && size.ws_ypixel > 0) {
                g.cellwidth = size.ws_xpixel / size.ws_col;
                g.cellheight = size.ws_ypixel / size.ws_row;
            }
        }
        return g;
    }

    void drawimage(std::string_view bytes) override {
        flush();
        if (!fullscreen) return;
        writeout("\x1b[0m\x1b[H\x1b[2J");
        writeout(bytes);
        display.invalidate();
        showingimage = true;
    }

    void removeimage() override {
        if (!showingimage) return;
        showingimage = false;
        if (answered.kitty) held += "\x1b_Ga=d\x1b\\";
        held += "\x1b[0m\x1b[H\x1b[2J";
        display.invalidate();
        draw();
    }

    void setsparerow(int row) override { display.setsparerow(row); }
    bool leavesrowout() override { return showing && display.leavesrowout(); }

    void waitforroom() override {
        if (!showing || finished) return;
        readsize();
        if (display.fits()) return;
        enterfullscreen();
        while (!display.fits()) waitforinput(waitforever);
        leave();
    }

private:
    // The questions once a run, the answers awaited for answerwait ms at
    // most; keys typed meanwhile go on to the decoder.
    void askgraphics() {
        answered.multiplexer = kind.multiplexer;
        answered.colours = picturecolours(kind.colours);
        answered.utf8 = localecharset() == charset::utf8;
        if (kind.multiplexer || !showing || !::isatty(STDIN_FILENO)) return;
        flush();
        // Terminals of 8 colours (the Linux console) show no kitty pictures
        // and might print the question's text.
        std::string questions = kind.colours == 8 ? "" : std::string(kittyquestion);
        writeout(questions + std::string(cellsizequestion) + std::string(attributesquestion));
        display.invalidate();  // whatever a terminal printed of the questions is drawn over
        std::string pending, keys;
        terminalanswers answers;
        std::int64_t until = millisecondsnow() + answerwait;
        while (!answers.attributes) {
            std::int64_t left = until - millisecondsnow();
            if (left <= 0) break;
            pollfd fd{STDIN_FILENO, POLLIN, 0};
            if (::poll(&fd, 1, static_cast<int>(left)) <= 0) continue;
            char buffer[512];
            ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
            if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
            if (n <= 0) break;
            pending.append(buffer, static_cast<std::size_t>(n));
            takeanswers(pending, answers, keys);
        }
        keys += pending;  // a late answer's start: the decoder swallows it
        if (!keys.empty()) decoder.feed(keys, millisecondsnow());
        answered.answered = answers.attributes;
        answered.sixel = answers.sixel;
        answered.kitty = answers.kitty;
        answered.cellwidth = answers.cellwidth;
        answered.cellheight = answers.cellheight;
    }

    std::string enterbytes() const {
        std::string s;
        if (kind.alternatescreen) s += "\x1b[?1049h\x1b[22;0t";  // the window's title kept
        if (kind.modifyotherkeys) s += "\x1b[>4;1m";  // Ctrl+Return reported apart from Return
        return s + drawingbytes;
    }

    std::string leavebytes() const {
        std::string s = "\x1b[0m\x1b[?25h";
        if (kind.modifyotherkeys) s += "\x1b[>4m";
        s += kind.alternatescreen ? "\x1b[23;0t\x1b[?1049l" : "\x1b[H\x1b[2J";
        return s;
    }

    void leave() {
        held.clear();
        if (!fullscreen) return;
        fullscreen = false;
        unmarkfullscreen();
        writeout(leavebytes());
    }

    void readsize() {
        winsize size{};
        if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 && size.ws_row > 0)
            display.resize(size.ws_col, size.ws_row);
        else
            display.resize(screencols, screenrows);
    }

    // The first of the end of the wait, the end of a held sequence's wait
    // and the next turn of the blinking cells.
    std::int64_t firstdue(std::int64_t until) const {
        if (decoder.holding()) until = std::min(until, decoder.deadline());
        if (display.blinking()) until = std::min(until, nextblink);
        return until;
    }

    // The next turn of the blinking cells, when it is time for it.
    void blinkwhendue() {
        std::int64_t now = millisecondsnow();
        if (!display.blinking() || now < nextblink) return;
        nextblink = now + blinkturn;
        display.toggleblink();
        draw();
    }

    // One write: the modes held back, then the cells that changed.
    void draw() {
        drawpending = false;
        std::string bytes;
        bytes.swap(held);
        if (fullscreen && (hascells || !display.fits())) bytes += display.update(current);
        if (!bytes.empty()) writeout(bytes);
    }

    // After a stop (the handler gave the terminal back) or a stop from
    // outside that nobody announced: the modes and the screen set up again,
    // and keys typed meanwhile, which were meant for the shell, dropped.
    void continued() {
        if (suspended) return;
        reenterrawmode();
        ::tcflush(STDIN_FILENO, TCIFLUSH);
        decoder.clear();
        readsize();
        if (!fullscreen || finished) return;
        held += enterbytes();
        markfullscreen(leavebytes());
        held += std::string("\x1b[0m\x1b[H\x1b[2J") + (cursorvisible ? "\x1b[?25h" : "\x1b[?25l");
        display.invalidate();
        draw();
    }

    // Takes in what arrived within the time: key bytes, a resize, the end
    // of input. True when the display was redrawn after a resize or a
    // stop, the other wake-up has input, or a held ending arrived.
    bool pump(int timeout) {
        // Keys wanted while a program's output stays on the screen (after
        // an error end) come one at a time too, not a line at a time.
        if (suspended) enterrawmode();
        pollfd fds[4] = {{STDIN_FILENO, POLLIN, 0}, {wakepipe(), POLLIN, 0}, {otherwake(), POLLIN, 0},
                         {endingwake(), POLLIN, 0}};
        if (inputended) fds[0].fd = -1;
        int n = ::poll(fds, 4, timeout);
        bool redrawn = n > 0 && (fds[2].revents & POLLIN);
        // An ending signal held back by a run: taken now, the wait ends for
        // the run to see it.
        bool ending = n > 0 && (fds[3].revents & POLLIN) && heldending() != 0;
        wakeups w = n > 0 && (fds[1].revents & POLLIN) ? takewakeups() : wakeups{};
        if (w.continued) {
            continued();
            redrawn = fullscreen;
        } else if (w.resized) {
            readsize();
            if (fullscreen) {
                display.invalidate();
                draw();
                redrawn = true;
            }
        }
        // Keys read before the stop are dropped with the ones after it.
        if (w.continued) return redrawn || ending;
        if (n > 0 && fds[0].revents) readinput();
        decoder.tick(millisecondsnow());
        if (fullscreen && !display.fits()) throwawaykeys();
        return redrawn || ending;
    }

    // While the size notice stands the user sees nothing to act on: keys
    // then would run, change or delete games unseen. Only Escape counts:
    // it leaves the program at once, writing nothing.
    void throwawaykeys() {
        bool escape = false;
        while (decoder.haskey()) escape = decoder.takekey().ischaracter(key::escape) || escape;
        if (!escape) return;
        leave();
        writeout("KIRALO ended: the terminal is smaller than 80x24.\n");
        exitprocess(1);
    }

    void readinput() {
        char buffer[512];
        ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n > 0) {
            decoder.feed(std::string_view(buffer, static_cast<std::size_t>(n)), millisecondsnow());
        } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
            inputended = true;
            decoder.finish();
        }
    }

    terminalkind kind;
    celldisplay display;
    keydecoder decoder;
    unsigned char current[screenbytes]{};
    bool hascells = false;
    bool drawpending = false;  // cells shown but not yet sent
    std::string held;          // mode changes to send before the cells
    bool showing = false;      // standard output is a terminal
    bool fullscreen = false;
    bool finished = false;     // left for good
    bool suspended = false;
    bool resumefullscreen = false;
    bool cursorvisible = true;
    bool inputended = false;
    std::int64_t nextblink = 0;
    std::string drawingbytes;  // enable the terminal's line-drawing set
    bool asked = false;        // the graphics questions were asked
    terminalgraphics answered;
    bool showingimage = false;
};

}  // namespace

terminal& realterminal() {
    static ttyterminal t;
    return t;
}

bool canshowscreen() { return !::isatty(STDOUT_FILENO) || kindfromenvironment().placestext; }

void startconsole() {
    enterrawmode();
    installsignalhandlers();
    static bool registered = false;
    if (!registered) std::atexit(restoremodes);
    registered = true;
    realterminal();
}

}  // namespace platform

// In-memory doubles of the display and the keyboard, for tests that drive
// dialogs and the main loop with scripted keys and read the cells back.
#pragma once
#include <array>
#include <deque>
#include <initializer_list>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/terminal/keys.h"
#include "platform/terminal/terminal.h"

namespace platform {

// Thrown when a test runs out of scripted keys: the test fails at once
// instead of hanging.
struct outofkeys : std::runtime_error {
    outofkeys() : std::runtime_error("the scripted keyboard ran out of keys") {}
};

// Thrown in place of ending the process, while a fake terminal is in use.
struct processexit : std::runtime_error {
    int status;
    explicit processexit(int s) : std::runtime_error("exitprocess"), status(s) {}
};

// A scripted key as a test writes it: a character ('y', 0xE1, key::enter)
// or an extended key (scan::down). A character 0 is no key and is refused.
struct scriptkey {
    keypress pressed;
    scriptkey(char c) : scriptkey(static_cast<int>(static_cast<unsigned char>(c))) {}
    scriptkey(int c);
    scriptkey(scan s) : pressed(s) {}
    scriptkey(keypress k) : pressed(k) {}
};

using keyscript = std::vector<scriptkey>;

// Keys in test messages: "Up", "F1", 'y' or a character's code.
void PrintTo(const keypress& k, std::ostream* out);

class faketerminal : public terminal {
public:
    faketerminal();
    ~faketerminal() override;

    void show(const unsigned char* cells) override;
    void flush() override {}
    void enterfullscreen() override;
    void leavefullscreen() override;
    void setcursor(bool visible) override;
    bool keywaiting() override;
    keypress readkey() override;
    void waitforinput(int milliseconds) override;
    void print(std::string_view text) override;
    void suspend() override;
    void resume() override;
    void clearconsole() override;
    void restore() override;
    void setsparerow(int row) override { sparerow = row; }
    bool leavesrowout() override { return twentyfourrows; }
    terminalgraphics graphics() override {
        ++graphicsasked;
        return answers;
    }
    void drawimage(std::string_view bytes) override { images.emplace_back(bytes); }
    void removeimage() override { ++imagesremoved; }

    // Scripting. Scripted keys are typed one whole key at a time, each
    // when the program waits for input (waitforinput), as a user types
    // them while the program waits; so keywaiting() is false until the
    // program waits, and waitkey() never discards a scripted key.
    void type(std::string_view text);        // ordinary keys
    void press(scan code);                   // one extended key
    void keys(std::initializer_list<scriptkey> script);
    void keys(const keyscript& script);
    // Keys that were typed before the program looks: waiting at once.
    void typeahead(std::string_view text);
    std::size_t keysleft() const { return pending.size() + arrived.size(); }

    // Reading back what was last shown, column first.
    unsigned char ch(int col, int row) const;
    unsigned char attr(int col, int row) const;
    // The characters of count cells from (col, row), stopping at the row's end.
    std::string text(int col, int row, int count) const;
    std::string row(int row) const { return text(0, row, screencols); }
    const std::array<unsigned char, screenbytes>& cells() const { return shown; }

    std::string printed;    // everything printed on the console, but during a run
    std::string runconsole; // printed while suspended, since the last clearconsole()
    bool suspended = false;
    int shows = 0;          // number of show() calls
    bool fullscreen = false;
    bool cursorvisible = true;
    int suspends = 0;
    int sparerow = 0;       // the row a terminal of 24 rows would leave out
    bool twentyfourrows = false;  // play a terminal of 24 rows
    terminalgraphics answers;     // what graphics() reports
    int graphicsasked = 0;
    std::vector<std::string> images;  // every drawimage()'s bytes
    int imagesremoved = 0;
    // Called when the scripted keys run out, before outofkeys is thrown
    // (for a wait for ever; a wait with a time limit then ends without a
    // key, as a poll does while a program works); lets a test add keys at
    // that point instead (return true to go on).
    bool (*onempty)(faketerminal&) = nullptr;

private:
    std::array<unsigned char, screenbytes> shown{};
    std::deque<keypress> pending;   // typed later, one key per wait
    std::deque<keypress> arrived;   // typed, waiting to be read
};

}  // namespace platform

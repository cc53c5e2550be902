// Terminal input bytes turned into whole PC keys: an ordinary key's
// character (code page 437) or an extended key's scan code.
// Pure: bytes and the time they arrived go in, keys come out.
#pragma once
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include "platform/terminal/charset.h"
#include "platform/terminal/keys.h"

namespace platform {

enum class match { complete, partial, none };

// What the bytes at the start of the input are.
//   complete: one key of `length` bytes;
//   partial:  the start of a longer sequence, more bytes needed;
//   none:     `length` bytes that are no key; they are swallowed whole.
struct keymatch {
    match kind = match::none;
    std::size_t length = 0;
    keypress key;
};

// Characters typed arrive in the locale's set: a byte above 127 is a
// character of its own in Latin-1 and Latin-9, else it begins a UTF-8
// sequence (also in ASCII locales, where terminals mostly send UTF-8).
// Pre: bytes is not empty.
keymatch matchkey(std::string_view bytes, charset typed = charset::utf8);

// The same for a partial sequence after the wait for its end ran out:
// a lone Escape stands as Escape, anything else is swallowed.
keymatch matchtimedout(std::string_view bytes);

class keydecoder {
public:
    // How long an Escape waits for the rest of a sequence at a local
    // terminal, in ms; setwait() chooses another wait.
    static constexpr int escapewait = 25;

    void setwait(int milliseconds) { wait = milliseconds; }
    // The set the characters are typed in (see matchkey); UTF-8 unless set.
    void settyped(charset set) { typed = set; }

    void feed(std::string_view bytes, std::int64_t now);
    // A partial sequence older than the wait stands as what it is.
    void tick(std::int64_t now);
    // No more input: whatever is held stands now.
    void finish();

    bool haskey() const { return !keys.empty(); }
    // Pre: haskey().
    keypress takekey();
    bool holding() const { return !held.empty(); }
    // When a held partial sequence times out.
    std::int64_t deadline() const { return heldsince + wait; }
    void clear();

private:
    void decode(bool timedout);

    std::string held;
    std::int64_t heldsince = 0;
    int wait = escapewait;
    charset typed = charset::utf8;
    std::deque<keypress> keys;
};

}  // namespace platform

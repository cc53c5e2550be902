// The emulator's own list of its sets (-listxml), read as it comes into
// the facts of each set. The document is never held whole; the sets read
// are kept only once the whole list has been read and found well-formed.
#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "db/setfacts.h"
#include "db/setlistlines.h"

namespace platform {
class xmlstream;
}

class setlistreader {
public:
    setlistreader();
    ~setlistreader();
    setlistreader(const setlistreader&) = delete;
    setlistreader& operator=(const setlistreader&) = delete;

    // Reads the next bytes of the list; false once it is damaged (error
    // says how), and for every feed after that.
    bool feed(std::string_view bytes);
    // Says that the list has ended; true when it was whole, well-formed,
    // the emulator's and named at least one set.
    bool finish();
    const std::string& error() const { return fault; }

    // The set being read (the last one begun), and how far the list is
    // read, from 0 to 1, judged from that set's name: the emulator lists
    // its sets in name order.
    std::string_view lastset() const { return lastname; }
    double fraction() const { return reached; }

    // After finish() gave true: the emulator's version (<mame build>) and
    // the sets read, to be taken.
    const std::string& version() const { return build; }
    factstable& sets() { return read; }

private:
    class handler;
    void fail(std::string why);

    std::unique_ptr<handler> events;
    std::unique_ptr<platform::xmlstream> stream;
    setlistlines lines;
    factstable read;
    setfacts current;
    std::string lastname;
    std::string build;
    std::string fault;
    double reached = 0;
    bool rootseen = false;
    bool finished = false;
};

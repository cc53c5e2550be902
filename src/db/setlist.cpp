/*
 * Turns the emulator's XML list, fed in pieces, into a table of set facts. Each piece passes the
 * line filter and then the XML stream, which calls the handler; this fills one set at a time in
 * the reader and files it when its element ends. Depth in the document decides what an element
 * means: the root at 1, sets at 2, their parts at 3, controls at 4. The first fault is kept,
 * empties the table and makes every later feed fail. The sets may be taken only after finish gave
 * true.
 */
#include "db/setlist.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "platform/system/xmlstream.h"

namespace {

// Where the sets of each first character ('0'-'9', 'a'-'z') begin in the
// list, as a share of its bytes (measured on the emulator's 0.251 list;
// the devices, unsorted, fill the last hundredth).
constexpr double startshare[36] = {
    0.000, 0.000, 0.002, 0.002, 0.004, 0.005, 0.006, 0.006, 0.006, 0.006, 0.007, 0.045,
    0.072, 0.114, 0.140, 0.177, 0.200, 0.227, 0.243, 0.255, 0.318, 0.331, 0.345, 0.580,
    0.594, 0.603, 0.658, 0.662, 0.685, 0.904, 0.936, 0.940, 0.964, 0.978, 0.981, 0.983,
};
// The upper bound for names in 'z', which have no next entry in the table to end at.
constexpr double sortedend = 0.987;

int rank(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'z') return 10 + (c - 'a');
    return -1;
}

// How far into the list a set of that name stands; -1 for a name outside
// the alphabet.
double estimate(std::string_view name) {
    int first = name.empty() ? -1 : rank(name[0]);
    if (first < 0) return -1;
    double from = startshare[first], to = first + 1 < 36 ? startshare[first + 1] : sortedend;
    int second = name.size() > 1 ? rank(name[1]) : 0;
    // The second character divides the first one's share into 36 steps: "pacman" gives 0.603 +
    // (0.658 - 0.603) * 10 / 36, about 0.618. A second character outside the alphabet counts as
    // step 0.
    return from + (to - from) * std::max(second, 0) / 36.0;
}

setstatus statusof(std::string_view word) {
    if (word == "good") return setstatus::good;
    if (word == "imperfect") return setstatus::imperfect;
    if (word == "preliminary") return setstatus::preliminary;
    return setstatus::unknown;
}

// A small count from an attribute; 0 when it is none.
int countof(std::string_view word) {
    int value = 0;
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be a number: "2x", "-1" and an empty word all give 0, while 1200 is cut
    // to 999.
    if (error != std::errc() || end != word.data() + word.size() || value < 0) return 0;
    return std::min(value, 999);
}

int rotationof(std::string_view word) {
    int degrees = countof(word);
    // The empty word is tested by itself, since countof gives 0 for it and a missing attribute
    // would pass for a rotation of 0. A number such as 45 gives -1 too.
    if (word.empty() || (degrees != 0 && degrees != 90 && degrees != 180 && degrees != 270)) return -1;
    return degrees;
}

bool yes(std::string_view word) { return word == "yes"; }

// The control type added once, in the order met.
void addcontrol(std::string& controls, std::string_view type) {
    // A type holding a comma would read back as two entries of the list.
    if (type.empty() || type.find(',') != std::string_view::npos) return;
    std::string_view held = controls;
    while (!held.empty()) {
        std::size_t comma = held.find(',');
        // Whole entries are compared, not parts of the text: adding "dial" to "joy,dial" passes
        // "joy", meets "dial" and stops, but "joy" would not match an entry that merely begins
        // with it.
        if (held.substr(0, comma) == type) return;
        held = comma == std::string_view::npos ? std::string_view() : held.substr(comma + 1);
    }
    if (!controls.empty()) controls += ',';
    controls += type;
}

// A damaged list may hold a text of any length; this much of one is kept.
constexpr std::size_t longesttext = 1024;

}  // namespace

class setlistreader::handler : public platform::xmlhandler {
public:
    explicit handler(setlistreader& reader) : reader(reader) {}

    void startelement(std::string_view name, const platform::xmlattributes& attributes) override {
        // Counted even after a fault, because endelement always counts down; the two must stay in
        // balance.
        ++depth;
        if (!reader.fault.empty()) return;
        if (depth == 1) return root(name, attributes);
        if (depth == 2) {
            if (name == "machine") machine(attributes);
            return;
        }
        // Still false inside a set without a name, so its parts cannot leak into the next set's
        // facts.
        if (!inmachine) return;
        if (depth == 3) return part(name, attributes);
        if (depth == 4 && ininput && name == "control") {
            addcontrol(reader.current.controls, attributes.get("type"));
            // The greatest count of the set's controls, not their sum: controls with 2 and 6
            // buttons give 6.
            reader.current.buttons = std::max(reader.current.buttons, countof(attributes.get("buttons")));
        }
    }

    void endelement(std::string_view name) override {
        // The depth still counts the element now ending, so 3 means a part of a set; its text is
        // complete and later text must not be added to it.
        if (depth == 3 && collecting != nullptr) {
            collecting = nullptr;
            stream->collecttext(false);
        }
        if (depth == 3 && name == "input") ininput = false;
        if (depth == 2 && inmachine && reader.fault.empty()) {
            inmachine = false;
            reader.current.noromfiles = !hasfiles;
            reader.read.add(std::move(reader.current));
            // The moved-from set is replaced by a fresh one, as the next set writes only the
            // attributes and parts it meets and relies on the defaults for the rest.
            reader.current = setfacts{};
        }
        --depth;
    }

    void text(std::string_view piece) override {
        // The size test comes first so that the subtraction below cannot wrap around.
        if (collecting == nullptr || collecting->size() >= longesttext) return;
        collecting->append(piece.substr(0, longesttext - collecting->size()));
    }

    platform::xmlstream* stream = nullptr;

private:
    void root(std::string_view name, const platform::xmlattributes& attributes) {
        if (name != "mame") return reader.fail("not the emulator's list of sets");
        reader.rootseen = true;
        reader.build = attributes.get("build").substr(0, longesttext);
    }

    void machine(const platform::xmlattributes& attributes) {
        std::string_view name = attributes.get("name");
        if (name.empty()) return;  // a set without a name cannot be found: passed over
        inmachine = true;
        hasfiles = displayseen = ininput = false;
        setfacts& set = reader.current;
        set.name = name.substr(0, longesttext);
        // Kept as a copy, since the current set is moved into the table when its element ends.
        reader.lastname = set.name;
        set.cloneof = attributes.get("cloneof").substr(0, longesttext);
        set.romof = attributes.get("romof").substr(0, longesttext);
        set.bios = yes(attributes.get("isbios"));
        set.device = yes(attributes.get("isdevice"));
        set.mechanical = yes(attributes.get("ismechanical"));
        set.runnable = attributes.get("runnable") != "no";
        // Only ever raised: the unsorted devices at the end, or a name that estimate answers with
        // -1, must not move the progress back.
        reader.reached = std::max(reader.reached, estimate(set.name));
    }

    // A part of the set being read.
    void part(std::string_view name, const platform::xmlattributes& attributes) {
        setfacts& set = reader.current;
        switch (name.empty() ? 0 : name[0]) {
        case 'r':
            // One <rom> is enough to settle this, which is why the line filter may drop the set's
            // later ones.
            if (name == "rom") hasfiles = true;
            return;
        case 'd':
            if (name == "description") return collect(set.description);
            if (name == "driver") {
                set.driver = statusof(attributes.get("status"));
                set.emulation = statusof(attributes.get("emulation"));
            } else if (name == "disk") {
                hasfiles = true;
                // A disk marked "nodump" still counts as a file of the set, but asks for no CHD.
                if (attributes.get("status") != "nodump") set.needschd = true;
            } else if (name == "display" && !displayseen) {
                displayseen = true;
                set.rotate = rotationof(attributes.get("rotate"));
            }
            return;
        case 'y':
            if (name == "year") collect(set.year);
            return;
        case 'm':
            if (name == "manufacturer") collect(set.manufacturer);
            return;
        case 'i':
            if (name == "input") {
                ininput = true;
                set.players = countof(attributes.get("players"));
            }
            return;
        default: return;
        }
    }

    void collect(std::string& into) {
        into.clear();
        // Points into the reader's current set. That stays valid because the part ends, and clears
        // the pointer, before the set's own end moves the facts away.
        collecting = &into;
        stream->collecttext(true);
    }

    setlistreader& reader;
    std::string* collecting = nullptr;
    int depth = 0;
    bool inmachine = false;
    bool hasfiles = false;
    bool displayseen = false;
    bool ininput = false;
};

// The handler is made first because the stream is built on it; only then can the handler be given
// the stream, whose text collection it switches on and off.
setlistreader::setlistreader()
    : events(std::make_unique<handler>(*this)), stream(std::make_unique<platform::xmlstream>(*events)) {
    events->stream = stream.get();
}

// Defined here, where handler and xmlstream are complete types, as the unique_ptrs need to delete
// them.
setlistreader::~setlistreader() = default;

void setlistreader::fail(std::string why) {
    if (fault.empty()) fault = std::move(why);
    read.clear();  // nothing half-read is kept
}

bool setlistreader::feed(std::string_view bytes) {
    if (!fault.empty() || finished) return false;
    if (!stream->feed(lines.take(bytes), false)) fail(stream->error());
    // Asks for the fault rather than the stream's answer: the handler can also fail, on a
    // well-formed document with the wrong root.
    return fault.empty();
}

bool setlistreader::finish() {
    // A repeated call gives the first call's answer again without feeding the stream a second end.
    if (!fault.empty() || finished) return fault.empty() && finished;
    finished = true;
    if (!stream->feed(lines.rest(), true)) fail(stream->error());
    if (fault.empty() && !rootseen) fail("not the emulator's list of sets");
    if (fault.empty() && read.empty()) fail("the list names no sets");
    // Estimates stay below 0.987, so the end has to be set outright.
    if (fault.empty()) reached = 1;
    return fault.empty();
}

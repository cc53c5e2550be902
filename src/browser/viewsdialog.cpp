/*
 * Runs a dialog, 80 columns wide, that edits a viewsettings in place. A table describes the lines:
 * a label, a kind, what facts the line needs, and the functions or member pointers that read and
 * write its setting. The dialog draws and steps through that table and passes over lines whose
 * facts are not known. Its loop draws all usable values, then gives the keyboard to the current
 * line, which returns the next line to stand on or -1 for Escape. Since changes go straight into
 * the caller's object, Escape ends the dialog without undoing anything.
 */
#include "browser/viewsdialog.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "browser/chooser.h"
#include "db/gamedb.h"
#include "db/setfacts.h"
#include "edit/dialogbox.h"
#include "edit/edit.h"
#include "platform/system/foldcase.h"
#include "platform/terminal/keyboard.h"
#include "screen/screen.h"

namespace {

constexpr u8 boxtop = 1, boxbottom = 24, firstrow = 5;
// Labels take columns 2 to 18 and their colon 19. On the years line the first field covers 22 to
// 26, the dash stands at 28, the second field covers 30 to 34 and the note starts at 37.
constexpr u8 valuecolumn = 22, yeartocolumn = 30, yearnotecolumn = 37;
constexpr int labelwidth = 17, yeardigits = 4;
constexpr u8 fieldattribute = 15;
constexpr std::string_view showall = "SHOW ALL GAMES";
// 14 letters give 1 + 64 / 2 = 33. drawvalue writes over the text that drawlabel placed with
// centred, so both must begin in the same column.
constexpr u8 showallcolumn = 1 + (78 - showall.size()) / 2;  // centred in the box
constexpr std::string_view hints[] = {"LEFT/RIGHT TO CHANGE", "RETURN TO CHOOSE", "ESCAPE TO FINISH"};
// The sixteen lines of the table fill rows 5 to 20 and the hints rows 21 to 23, right above the
// bottom frame. A seventeenth line would run into the first hint unless these rows move.
constexpr u8 firsthintrow = 21;

enum class linekind : std::uint8_t { words, chooser, years, showall };
// What a line needs before it can be used; lines without it are grey.
enum class need : std::uint8_t { nothing, facts, genres };

// The kind decides which members must be set: drawwords and step call chosen and take without a
// test, and drawchosen and takereturn do the same with text and known.
struct viewline {
    std::string_view label;
    linekind kind;
    need needs = need::nothing;
    std::vector<std::string_view> words = {};       // words: the choices, left to right
    int (*chosen)(const viewsettings&) = nullptr;   // words: the one lit
    void (*take)(viewsettings&, int) = nullptr;     // words: sets the choice
    std::string viewsettings::*text = nullptr;      // chooser: the setting chosen
    std::vector<std::string> (*known)() = nullptr;  // chooser: what there is to choose
};

// The lines from the top; a line added here finds its row by itself.
const std::vector<viewline>& viewlines() {
    // Built on the first call and constant from then on, so references from at() stay valid. Where
    // chosen and take cast to and from an enum, the words must stand in the order of its values.
    static const std::vector<viewline> lines = {
        {.label = "Available only",
         .kind = linekind::words,
         .words = {"NO", "YES"},
         .chosen = [](const viewsettings& v) { return v.availableonly ? 1 : 0; },
         .take = [](viewsettings& v, int i) { v.availableonly = i == 1; }},
        {.label = "Working",
         .kind = linekind::words,
         .needs = need::facts,
         .words = {"ALL", "PLAYABLE", "GOOD ONLY"},
         .chosen = [](const viewsettings& v) { return static_cast<int>(v.working); },
         .take = [](viewsettings& v, int i) { v.working = static_cast<workingchoice>(i); }},
        {.label = "Clones",
         .kind = linekind::words,
         .words = {"ALL", "PARENTS ONLY", "FOLDED"},
         .chosen = [](const viewsettings& v) { return static_cast<int>(v.clones); },
         .take = [](viewsettings& v, int i) { v.clones = static_cast<clonechoice>(i); }},
        {.label = "Genre",
         .kind = linekind::chooser,
         .needs = need::genres,
         .text = &viewsettings::genre,
         .known = knowngenres},
        {.label = "Mature sets",
         .kind = linekind::words,
         .needs = need::genres,
         .words = {"HIDDEN", "SHOWN"},
         .chosen = [](const viewsettings& v) { return v.mature ? 1 : 0; },
         .take = [](viewsettings& v, int i) { v.mature = i == 1; }},
        {.label = "Players",
         .kind = linekind::words,
         .needs = need::facts,
         .words = {"ANY", "1+", "2+", "3+", "4+"},
         .chosen = [](const viewsettings& v) { return std::clamp(v.players, 0, 4); },
         .take = [](viewsettings& v, int i) { v.players = i; }},
        {.label = "Screen",
         .kind = linekind::words,
         .needs = need::facts,
         .words = {"ANY", "HORIZONTAL", "VERTICAL"},
         .chosen = [](const viewsettings& v) { return static_cast<int>(v.orientation); },
         .take = [](viewsettings& v, int i) { v.orientation = static_cast<orientationchoice>(i); }},
        {.label = "Controls",
         .kind = linekind::chooser,
         .needs = need::facts,
         .text = &viewsettings::control,
         .known = knowncontrols},
        {.label = "Years", .kind = linekind::years, .needs = need::facts},
        {.label = "Manufacturer",
         .kind = linekind::chooser,
         .needs = need::facts,
         .text = &viewsettings::manufacturer,
         .known = knownmanufacturers},
        {.label = "ROMs",
         .kind = linekind::words,
         .needs = need::facts,
         .words = {"ANY", "GOOD OR BEST", "BAD", "NOT CHECKED"},
         .chosen = [](const viewsettings& v) { return static_cast<int>(v.roms); },
         .take = [](viewsettings& v, int i) { v.roms = static_cast<romchoice>(i); }},
        {.label = "Favourites only",
         .kind = linekind::words,
         .words = {"NO", "YES"},
         .chosen = [](const viewsettings& v) { return v.favouritesonly ? 1 : 0; },
         .take = [](viewsettings& v, int i) { v.favouritesonly = i == 1; }},
        {.label = "Played",
         .kind = linekind::words,
         .words = {"ANY", "NEVER PLAYED"},
         .chosen = [](const viewsettings& v) { return v.neverplayed ? 1 : 0; },
         .take = [](viewsettings& v, int i) { v.neverplayed = i == 1; }},
        {.label = "Sort by",
         .kind = linekind::words,
         .words = {"TITLE", "YEAR", "MANUFACTURER", "SET NAME"},
         .chosen = [](const viewsettings& v) { return v.order < listorder::mostplayed ? static_cast<int>(v.order) : -1; },
         .take = [](viewsettings& v, int i) { v.order = static_cast<listorder>(i); }},
        // The orders of what was played go on a line of their own.
        {.label = "Or by plays",
         .kind = linekind::words,
         .words = {"MOST PLAYED", "LONGEST PLAYED", "LAST PLAYED"},
         .chosen = [](const viewsettings& v) {
             // Gives the place counted from mostplayed, or -1 when another order holds, so no word
             // is lit. This line and the one above share one setting: a choice on either darkens
             // the other.
             return v.order >= listorder::mostplayed ? static_cast<int>(v.order) - static_cast<int>(listorder::mostplayed) : -1;
         },
         .take = [](viewsettings& v, int i) { v.order = static_cast<listorder>(static_cast<int>(listorder::mostplayed) + i); }},
        {.label = showall, .kind = linekind::showall},
    };
    return lines;
}

int linecount() { return static_cast<int>(viewlines().size()); }

// Asked for unusable lines alone, so need::nothing does not occur here.
std::string_view needednote(need needs) {
    return needs == need::genres ? "(needs catver.ini)" : "(needs the emulator's list)";
}

// What is known of the database's games: any facts at all, any genre.
struct knownfacts {
    bool sets = false, genres = false;
};

// Games without facts are passed over. The search ends at the first genre, which proves sets as
// well; without any genre it runs through the whole database.
knownfacts factsknown() {
    knownfacts known;
    for (int i = 0; i < gamedb.count && !known.genres; ++i)
        if (const setfacts* set = setfactsdb.find(gamedb.records[i].name)) {
            known.sets = true;
            known.genres = !set->genre.empty();
        }
    return known;
}

std::string uppercase(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) c = platform::upperletter(c);
    return upper;
}

// Zero stands for no limit and shows as an empty field; yearvalue turns the empty field back into
// 0.
std::string yeartext(int year) { return year > 0 ? std::to_string(year) : std::string(); }

// Reads up to the first character that is no digit: "1984" goes 1, 19, 198, 1984. The field's four
// digits keep the sum far from overflow.
int yearvalue(const char* text) {
    int year = 0;
    for (const char* c = text; *c >= '0' && *c <= '9'; ++c) year = year * 10 + (*c - '0');
    return year;
}

// Works on the caller's settings by reference, so these must outlive the dialog.
class viewsdialog {
public:
    // usable gets one entry per table line, in table order, and is not worked out again while the
    // dialog is open.
    explicit viewsdialog(viewsettings& edited) : view(edited) {
        knownfacts known = factsknown();
        for (const viewline& line : viewlines())
            usable.push_back(line.needs == need::nothing || (line.needs == need::facts ? known.sets : known.genres));
    }

    void run() {
        drawframe();
        int item = 0;
        while (item >= 0) {
            // All values are drawn on each turn because one key can change several lines: SHOW ALL
            // GAMES resets them all, and the two sort lines affect each other.
            drawvalues(item);
            item = at(item).kind == linekind::years ? edityears(item) : linekey(item);
        }
    }

private:
    const viewline& at(int item) const { return viewlines()[static_cast<std::size_t>(item)]; }
    static u8 rowof(int item) { return static_cast<u8>(firstrow + item); }
    bool canuse(int item) const { return usable[static_cast<std::size_t>(item)]; }
    // The box's background under dark grey letters.
    u8 grey() const { return static_cast<u8>((box & 0xF0) | 0x08); }

    // Nothing wraps: without a usable line above, the item itself comes back. The direction is
    // noted for edityears, which picks its first field by it.
    int above(int item) {
        cameup = true;
        for (int i = item - 1; i >= 0; --i)
            if (canuse(i)) return i;
        return item;
    }
    int below(int item) {
        cameup = false;
        for (int i = item + 1; i < linecount(); ++i)
            if (canuse(i)) return i;
        return item;
    }

    // Draws everything but the values, which run adds on its next turn. The blank rows go first,
    // as the labels and hints are written over them.
    void drawframe() const {
        drawboxline(0, boxtop, 80, topframe(), box);
        drawboxline(0, boxtop + 1, 80, centred("VIEW"), box);
        drawboxline(0, boxtop + 2, 80, boxseparator(), box);
        for (u8 row = boxtop + 3; row < boxbottom; ++row) drawboxline(0, row, 80, blankline(), box);
        drawboxline(0, boxbottom, 80, bottomframe(), box);
        for (int item = 0; item < linecount(); ++item) drawlabel(item);
        u8 row = firsthintrow;
        for (std::string_view hint : hints) drawboxline(0, row++, 80, centred(hint), box);
    }

    void drawlabel(int item) const {
        const viewline& line = at(item);
        if (line.kind == linekind::showall) {
            drawboxline(0, rowof(item), 80, centred(showall), box);
            return;
        }
        std::string text(line.label);
        // Padded to 17 cells so that the colons stand in one column.
        text.resize(labelwidth, ' ');
        text += ":";
        u8 colour = canuse(item) ? box : grey();
        puttext(2, rowof(item), text, colour);
        // The note takes the place of the value and stays, since drawvalues skips unusable lines.
        if (!canuse(item)) puttext(valuecolumn, rowof(item), needednote(line.needs), colour);
    }

    // The values of every usable line, the current one's in the marker colour.
    void drawvalues(int current) const {
        for (int item = 0; item < linecount(); ++item)
            if (canuse(item)) drawvalue(item, item == current ? marker : lit);
    }

    void drawvalue(int item, u8 on) const {
        const viewline& line = at(item);
        u8 row = rowof(item);
        switch (line.kind) {
        case linekind::words: drawwords(line, row, on); break;
        case linekind::chooser: drawchosen(line, row, on); break;
        // The years ignore the marker colour: the field being edited shows where the user is.
        case linekind::years: drawyears(row); break;
        case linekind::showall:
            // Lit while the whole list is shown.
            puttext(showallcolumn, row, showall, on == marker ? marker : view.whole() ? lit : box);
            break;
        }
    }

    void drawwords(const viewline& line, u8 row, u8 on) const {
        // A chosen of -1 matches no word and leaves the whole row unlit.
        int chosen = line.chosen(view);
        u8 column = valuecolumn;
        for (int i = 0; i < static_cast<int>(line.words.size()); ++i) {
            std::string_view word = line.words[static_cast<std::size_t>(i)];
            puttext(column, row, word, i == chosen ? on : box);
            // Two blanks part the words: NO at column 22 puts YES at 22 + 2 + 2 = 26.
            column = static_cast<u8>(column + word.size() + 2);
        }
    }

    void drawchosen(const viewline& line, u8 row, u8 on) const {
        const std::string& chosen = view.*line.text;
        std::string shown = chosen.empty() ? std::string("ANY") : chosen;
        // Clears 57 cells, columns 22 to 78, so that no tail of a longer earlier value remains and
        // the frame at column 79 is spared. The text itself is cut to 56.
        puttext(valuecolumn, row, std::string(79 - valuecolumn, ' '), box);
        if (shown.size() > 79u - valuecolumn - 1) shown.resize(79u - valuecolumn - 1);
        puttext(valuecolumn, row, shown, on);
    }

    void drawyears(u8 row) const {
        drawyear(valuecolumn, row, view.yearfrom);
        puttext(valuecolumn + yeardigits + 2, row, "-", box);
        drawyear(yeartocolumn, row, view.yearto);
        puttext(yearnotecolumn, row, "(empty: any)", box);
    }

    static void drawyear(u8 column, u8 row, int year) {
        // One cell more than the digits is blanked, which also wipes the old year when the new one
        // is empty.
        puttext(column, row, std::string(yeardigits + 1, ' '), 0);
        std::string text = yeartext(year);
        if (!text.empty()) puttext(column, row, text, fieldattribute);
    }

    // The keys of a line that is no field: the next item, or -1 for Escape.
    int linekey(int item) {
        // Waits until a key has an effect. Returning the same item after a change sends run round
        // again to redraw.
        for (;;) {
            platform::keypress key = platform::getkey();
            if (key.ischaracter(platform::key::escape)) return -1;
            if (key.ischaracter(platform::key::enter)) {
                if (takereturn(item)) return item;
                // Return means nothing on a line of words, so the wait goes on.
                continue;
            }
            if (!key.extended) continue;
            switch (key.scancode()) {
            case platform::scan::up: return above(item);
            case platform::scan::down: return below(item);
            case platform::scan::left: step(item, -1); return item;
            case platform::scan::right:
                // Right opens a chooser just as Return does; Left reaches step, which leaves
                // choosers alone.
                if (at(item).kind == linekind::chooser)
                    takereturn(item);
                else
                    step(item, 1);
                return item;
            default: break;
            }
        }
    }

    void step(int item, int by) {
        const viewline& line = at(item);
        if (line.kind != linekind::words) return;
        int last = static_cast<int>(line.words.size()) - 1;
        // Clamped, so the ends do not wrap: with three words, Right on place 2 gives 3 and falls
        // back to 2. From -1, on the sort line not in use, Right gives 0 and Left gives -2,
        // clamped to 0, so either key takes the first word.
        line.take(view, std::clamp(line.chosen(view) + by, 0, last));
    }

    // Return on a line: false when the line takes no Return.
    bool takereturn(int item) {
        const viewline& line = at(item);
        if (line.kind == linekind::showall) {
            // Assigns through the reference: the caller's settings go back to their defaults at
            // once.
            view = viewsettings{};
            return true;
        }
        if (line.kind != linekind::chooser) return false;
        // Made when asked for: a scan of every game's facts.
        const std::vector<std::string> known = line.known();
        // ANY at place 0 shifts the known names by one: the name at known[2] is item 3.
        std::vector<std::string> items{"ANY"};
        items.insert(items.end(), known.begin(), known.end());
        std::string& setting = view.*line.text;
        auto found = std::find(known.begin(), known.end(), setting);
        // A setting that is no longer among the known names starts the chooser on ANY, but is kept
        // unless something is picked.
        int current =
            setting.empty() || found == known.end() ? 0 : 1 + static_cast<int>(found - known.begin());
        int picked = choose(uppercase(line.label), items, current);
        // Place 0 is ANY, stored as the empty string; a negative result leaves the setting as it
        // was.
        if (picked == 0) setting.clear();
        if (picked > 0) setting = items[static_cast<std::size_t>(picked)];
        // The frame is drawn anew after the chooser, even when nothing was picked.
        drawframe();
        return true;
    }

    // The two year fields, entered from above at the first and from below
    // at the second: the next item, or -1 for Escape.
    int edityears(int item) {
        int field = cameup ? 1 : 0;
        for (;;) {
            // Bound afresh on each round, so a change of field also changes which setting is
            // written.
            int& year = field == 0 ? view.yearfrom : view.yearto;
            char text[yeardigits + 1];
            // The buffer holds four digits and the closing zero; snprintf cuts a longer year to
            // fit.
            std::snprintf(text, sizeof text, "%s", yeartext(year).c_str());
            std::uint8_t ending = editdigits(field == 0 ? valuecolumn : yeartocolumn, rowof(item),
                                             fieldattribute, text, yeardigits);
            // Stored before the ending is looked at, so a year left by Escape is kept too.
            year = yearvalue(text);
            drawyears(rowof(item));
            if (ending == fieldend::escape) return -1;
            if (ending == fieldend::up) {
                if (field == 0) return above(item);
                field = 0;
            } else {
                // Any ending other than Escape and up moves forward: from the first field to the
                // second, then to the line below.
                if (field == 1) return below(item);
                field = 1;
            }
        }
    }

    viewsettings& view;
    std::vector<bool> usable;
    bool cameup = false;  // the last move was upwards
    // Taken when the dialog opens and kept while it is open.
    u8 box = schemeattr(1), lit = schemeattr(4), marker = markercolour();
};

}  // namespace

bool editview(viewsettings& view) {
    // A copy, because the dialog changes view itself. Comparing the two at the end means that a
    // change taken back again counts as none.
    const viewsettings before = view;
    viewsdialog(view).run();
    return view != before;
}

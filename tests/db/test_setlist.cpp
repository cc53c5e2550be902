// The emulator's list of sets read into the facts of each set: every fact
// of a small list, the same list in pieces of any size, and damaged or
// cut-short lists keeping nothing.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "db/setlist.h"

namespace {

// Runs a small XML list through setlistreader and checks the facts it gathers against values
// written out by hand. Each test makes its own reader, feeds it text with feed, ends with finish,
// and then looks at sets(), version(), error(), fraction() or lastset(). The damaged lists are
// mostly this same text with one passage exchanged by replaced. So the text, the rows of smallsets
// and the line numbers in the expected faults hang together: a line added here moves the numbers,
// and a set added here needs a row.
constexpr std::string_view smalllist = R"xml(<?xml version="1.0"?>
<!DOCTYPE mame [
<!ELEMENT mame (machine+)>
	<!ATTLIST mame build CDATA #IMPLIED>
<!ELEMENT machine (description, year?, manufacturer?, rom*, disk*, display*, input?, driver?)>
	<!ATTLIST machine name CDATA #REQUIRED>
	<!ATTLIST machine isbios (yes|no) "no">
]>

<mame build="0.251 (unknown)" debug="no" mameconfig="10">
	<machine name="neogeo" sourcefile="neogeo/neogeo.cpp" isbios="yes">
		<description>Neo-Geo MV-6F</description>
		<year>1990</year>
		<manufacturer>SNK</manufacturer>
		<rom name="sp-s2.sp1" size="131072" crc="9036d879"/>
		<display tag="screen" type="raster" rotate="0" width="320" height="224"/>
		<input players="2" coins="4" service="yes">
			<control type="joy" player="1" buttons="4" ways="8"/>
			<control type="joy" player="2" buttons="4" ways="8"/>
		</input>
		<driver status="good" emulation="good" savestate="supported"/>
	</machine>
	<machine name="18w" sourcefile="midway/mw18w.cpp" ismechanical="yes">
		<description>18 Wheeler (set 1)</description>
		<year>1979</year>
		<manufacturer>Midway</manufacturer>
		<rom name="18w_b1.rom1" size="2048" crc="cbc0fb2c"/>
		<input players="1" coins="1">
			<control type="paddle" buttons="2" minimum="0" maximum="63"/>
			<control type="pedal" buttons="3" minimum="0" maximum="31"/>
		</input>
		<driver status="preliminary" emulation="preliminary" savestate="unsupported"/>
	</machine>
	<machine name="kinst" sourcefile="midway/kinst.cpp">
		<description>Killer Instinct (v1.5d)</description>
		<year>1994</year>
		<manufacturer>Rare / Nintendo</manufacturer>
		<rom name="ki-l15d.u98" size="524288" crc="7b1b8542"/>
		<disk name="kinst" sha1="81d833236e994528d1482979261401b198d1ca53" region="ata:0:hdd" index="0" writable="no"/>
		<display tag="screen" type="raster" rotate="0"/>
		<display tag="screen2" type="raster" rotate="90"/>
		<input players="2" coins="3">
			<control type="joy" player="1" buttons="6" ways="8"/>
		</input>
		<driver status="imperfect" emulation="good" savestate="unsupported"/>
	</machine>
	<machine name="nodumpdisk" sourcefile="x.cpp" runnable="no">
		<description>A disk that &quot;was never dumped&quot; &amp; more</description>
		<disk name="gone" region="cd" status="nodump"/>
	</machine>
	<machine name="pong" sourcefile="atari/pong.cpp">
		<description>Pong (Rev E) [TTL]</description>
		<year>1972</year>
		<manufacturer>Atari</manufacturer>
		<display tag="screen" type="raster" rotate="0" width="454" height="262"/>
		<input players="2" coins="1" service="yes">
			<control type="paddle" player="1" minimum="0" maximum="255"/>
			<control type="paddle" player="2" minimum="0" maximum="255"/>
		</input>
		<driver status="good" emulation="good" savestate="supported"/>
	</machine>
	<machine name="puckman" sourcefile="pacman/pacman.cpp">
		<description>Puck Man (Japan set 1)</description>
		<year>1980</year>
		<manufacturer>Namco</manufacturer>
		<rom name="pm1_prg1.6e" size="2048" crc="f36e88ab"/>
		<display tag="screen" type="raster" rotate="90" width="288" height="224"/>
		<input players="2" coins="2">
			<control type="joy" player="1" ways="4"/>
			<control type="dial" player="1"/>
			<control type="joy" player="2" ways="4"/>
		</input>
		<driver status="good" emulation="good" savestate="supported"/>
	</machine>
	<machine name="pacman" sourcefile="pacman/pacman.cpp" cloneof="puckman" romof="puckman">
		<description>Pac-Man (Midway)</description>
		<year>198?</year>
		<manufacturer>Namco (Midway license)</manufacturer>
		<rom name="pacman.6e" size="4096" crc="c1e6ab10"/>
		<display tag="screen" type="raster" rotate="270"/>
		<driver status="good" emulation="imperfect" savestate="supported"/>
	</machine>
	<machine name="z80" sourcefile="src/devices/cpu/z80/z80.cpp" isdevice="yes" runnable="no">
		<description>Zilog Z80</description>
	</machine>
</mame>
)xml";

// One row of facts for one set. The strings are views, which is enough because the rows are filled
// from literals that last as long as the program.
struct expected {
    std::string_view name, description, year, manufacturer, cloneof, romof;
    // needschd and noromfiles are not opposites. In the list below kinst has a dumped disk and
    // needs it, pong has neither rom nor disk and so has no files, and nodumpdisk has a disk
    // marked nodump, which gives false for both.
    bool bios, device, mechanical, runnable, needschd, noromfiles;
    // A set without a driver element, such as z80, is expected as unknown in both.
    setstatus driver, emulation;
    // Taken from the players attribute of the input element, and 0 where a set has no such
    // element, as with pacman.
    int players;
    // The kinds of control joined by commas, each once and in the order first met: puckman lists
    // joy, dial, joy and gives "joy,dial".
    std::string_view controls;
    // buttons is the highest count among the controls: 18w has 2 on the paddle and 3 on the pedal,
    // which gives 3. rotate comes from the first display: kinst has 0 and then 90, which gives 0.
    // A set without a display has -1, so that it is told apart from an upright 0.
    int buttons, rotate;
};

using enum setstatus;
// One row for each machine in smalllist. Rows are looked up by name, so their order is free, but
// their number is compared with the size of the table.
const expected smallsets[] = {
    {"neogeo", "Neo-Geo MV-6F", "1990", "SNK", "", "", true, false, false, true, false, false, good, good, 2, "joy",
     4, 0},
    {"18w", "18 Wheeler (set 1)", "1979", "Midway", "", "", false, false, true, true, false, false, preliminary,
     preliminary, 1, "paddle,pedal", 3, -1},
    {"kinst", "Killer Instinct (v1.5d)", "1994", "Rare / Nintendo", "", "", false, false, false, true, true, false,
     imperfect, good, 2, "joy", 6, 0},
    {"nodumpdisk", "A disk that \"was never dumped\" & more", "", "", "", "", false, false, false, false, false,
     false, unknown, unknown, 0, "", 0, -1},
    {"pong", "Pong (Rev E) [TTL]", "1972", "Atari", "", "", false, false, false, true, false, true, good, good, 2,
     "paddle", 0, 0},
    {"puckman", "Puck Man (Japan set 1)", "1980", "Namco", "", "", false, false, false, true, false, false, good, good,
     2, "joy,dial", 0, 90},
    {"pacman", "Pac-Man (Midway)", "198?", "Namco (Midway license)", "puckman", "puckman", false, false, false, true,
     false, false, good, imperfect, 0, "", 0, 270},
    {"z80", "Zilog Z80", "", "", "", "", false, true, false, false, false, true, unknown, unknown, 0, "", 0, -1},
};

// Compares one set with its row. The table gives a null pointer for a name it does not hold, so
// that is ruled out before the first fact is read.
void expectfacts(const factstable& table, const expected& want) {
    // The facts are compared by the same lines for every set, so without the name a failure would
    // not tell which set it belongs to.
    SCOPED_TRACE(std::string(want.name));
    const setfacts* set = table.find(want.name);
    // A failed ASSERT leaves only this function. The caller's loop goes on, and the other sets are
    // still compared.
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->description, want.description);
    EXPECT_EQ(set->year, want.year);
    EXPECT_EQ(set->manufacturer, want.manufacturer);
    EXPECT_EQ(set->cloneof, want.cloneof);
    EXPECT_EQ(set->romof, want.romof);
    EXPECT_EQ(set->bios, want.bios);
    EXPECT_EQ(set->device, want.device);
    EXPECT_EQ(set->mechanical, want.mechanical);
    EXPECT_EQ(set->runnable, want.runnable);
    EXPECT_EQ(set->needschd, want.needschd);
    EXPECT_EQ(set->noromfiles, want.noromfiles);
    EXPECT_EQ(set->driver, want.driver);
    EXPECT_EQ(set->emulation, want.emulation);
    EXPECT_EQ(set->players, want.players);
    EXPECT_EQ(set->controls, want.controls);
    EXPECT_EQ(set->buttons, want.buttons);
    EXPECT_EQ(set->rotate, want.rotate);
}

// The list fed in pieces of the given size.
bool readinpieces(setlistreader& reader, std::string_view list, std::size_t piece) {
    // substr cuts the last piece to what is left, so a list of 10 bytes in pieces of 7 goes in as
    // 7 and 3. An empty list is never fed and goes straight to finish. The piece must not be 0, or
    // the loop would not advance.
    for (std::size_t at = 0; at < list.size(); at += piece)
        if (!reader.feed(list.substr(at, piece))) return false;
    // Some faults show only at the end: a list that stops early may pass every feed and is refused
    // here.
    return reader.finish();
}

// Pieces of one byte split every tag, attribute and entity at every place, so this fails if the
// reader counts on a name or a text arriving whole in one call.
TEST(SetList, EveryFactOfEverySetInPiecesOfAnySize) {
    for (std::size_t piece : {std::size_t{1}, std::size_t{7}, std::size_t{4096}}) {
        SCOPED_TRACE(piece);
        setlistreader reader;
        ASSERT_TRUE(readinpieces(reader, smalllist, piece)) << reader.error();
        EXPECT_EQ(reader.version(), "0.251 (unknown)");
        // The loop below looks up only the expected names and would not notice a set too many,
        // which this count does.
        EXPECT_EQ(reader.sets().size(), std::size(smallsets));
        for (const expected& want : smallsets) expectfacts(reader.sets(), want);
        EXPECT_EQ(reader.fraction(), 1.0);
    }
}

// Feeds 64 bytes at a time and watches fraction and lastset after each piece. names gathers the
// sets in the order they were begun.
TEST(SetList, TheSetBeingReadGivesAFractionThatNeverGoesBack) {
    setlistreader reader;
    std::string_view rest = smalllist;
    double before = 0;
    std::string names;
    while (!rest.empty()) {
        ASSERT_TRUE(reader.feed(rest.substr(0, 64)));
        // substr shortens the last piece by itself, but remove_prefix with more than the size is
        // undefined, hence the min.
        rest.remove_prefix(std::min<std::size_t>(64, rest.size()));
        EXPECT_GE(reader.fraction(), before);
        // The fraction stays below 1 even once the closing tag has been fed. Only finish makes it
        // 1, since until then the list may still turn out to be faulty.
        EXPECT_LT(reader.fraction(), 1.0);
        before = reader.fraction();
        // lastset is empty until the first machine begins. The search is for a substring, so a set
        // whose name lies within an earlier one would be left out of names. Two sets begun within
        // one piece of 64 bytes would also lose the first.
        if (!reader.lastset().empty() && names.find(reader.lastset()) == std::string::npos)
            names += std::string(reader.lastset()) + " ";
    }
    // Past "pacman" and before "z80" the list is somewhere in the p's.
    EXPECT_EQ(names, "neogeo 18w kinst nodumpdisk pong puckman pacman z80 ");
    // before now holds the fraction after the last piece, when z80 was the set begun last.
    EXPECT_GT(before, 0.6);
    ASSERT_TRUE(reader.finish());
    EXPECT_EQ(reader.fraction(), 1.0);
}

// The text stops inside kinst, after its start tag and before its first rom. lastset already names
// it, while sets() holds a set only from its end tag on.
TEST(SetList, TheSetBeingReadIsTheOneBegunLast) {
    setlistreader reader;
    ASSERT_TRUE(reader.feed(smalllist.substr(0, smalllist.find("<rom name=\"ki-l15d.u98\""))));
    EXPECT_EQ(reader.lastset(), "kinst");
    EXPECT_EQ(reader.sets().size(), 2u);  // neogeo and 18w, ended
}

// Tries every prefix from the empty one up to the whole list without its closing tag. At the last
// cut all the machines are complete, and still none may be kept.
TEST(SetList, AListCutShortAnywhereKeepsNothing) {
    std::size_t end = smalllist.rfind("</mame>");
    for (std::size_t cut = 0; cut <= end; ++cut) {
        setlistreader reader;
        // The result is not looked at, because the beginning of a good list is no fault in itself.
        // The refusal has to come from finish.
        reader.feed(smalllist.substr(0, cut));
        ASSERT_FALSE(reader.finish()) << cut;
        EXPECT_TRUE(reader.sets().empty()) << cut;
        EXPECT_FALSE(reader.error().empty()) << cut;
    }
}

// Gives a copy with the first occurrence of what exchanged. The passage must be there: otherwise
// find gives npos and replace throws, so a case that no longer fits the list fails loudly instead
// of testing the undamaged text.
std::string replaced(std::string_view list, std::string_view what, std::string_view with) {
    std::string changed(list);
    changed.replace(changed.find(what), what.size(), with);
    return changed;
}

TEST(SetList, DamagedListsGiveTheirFaultAndKeepNothing) {
    struct damage {
        // Owned rather than viewed, since replaced returns a temporary that would be gone before
        // the case is run.
        std::string list;
        std::string_view fault;
    };
    const damage cases[] = {
        {replaced(smalllist, "</description>\n\t\t<year>1980", "</desc>\n\t\t<year>1980"), "mismatched tag at line 63"},
        {replaced(smalllist, "Pac-Man (Midway)", "Pac-Man &bogus;"), "undefined entity at line 76"},
        {replaced(smalllist, "</mame>", "</mame><mame>"), "junk after document element at line 86"},
        {replaced(smalllist, "Zilog Z80", std::string("Zilog \x01 Z80")), "not well-formed (invalid token) at line 84"},
        {"<?xml version=\"1.0\"?>\n<datafile><machine name=\"pong\"/></datafile>\n", "not the emulator's list of sets"},
        {"<?xml version=\"1.0\"?>\n<mame build=\"0.251\">\n</mame>\n", "the list names no sets"},
        {"", "no element found at line 1"},
    };
    for (const damage& one : cases) {
        SCOPED_TRACE(one.fault);
        setlistreader reader;
        // The fault may come from a feed or from finish, and readinpieces gives false for both.
        EXPECT_FALSE(readinpieces(reader, one.list, 100));
        EXPECT_EQ(reader.error(), one.fault);
        EXPECT_TRUE(reader.sets().empty());
        // A reader that has failed stays failed, so a caller cannot go on after a fault and end up
        // with half a list.
        EXPECT_FALSE(reader.feed("<more/>"));
    }
}

// Odd values do not make a list damaged: it is still read to the end, and only the value or the
// set concerned suffers.
TEST(SetList, AnEndlessTextOrOddCountsAreCutOrPassedOver) {
    // 3 << 20 is 3145728 characters, which spreads the one description over at least 48 pieces of
    // 65536. The reader has to keep to its limit across calls, and the first 1024 characters
    // remain.
    std::string huge = replaced(smalllist, "Puck Man (Japan set 1)", std::string(3 << 20, 'x'));
    huge = replaced(huge, "players=\"2\" coins=\"2\"", "players=\"-4\" coins=\"2\"");
    huge = replaced(huge, "rotate=\"270\"", "rotate=\"45\"");
    huge = replaced(huge, "<machine name=\"pong\"", "<machine noname=\"pong\"");
    setlistreader reader;
    ASSERT_TRUE(readinpieces(reader, huge, 65536)) << reader.error();
    const setfacts* puckman = reader.sets().find("puckman");
    ASSERT_NE(puckman, nullptr);
    EXPECT_EQ(puckman->description, std::string(1024, 'x'));
    EXPECT_EQ(puckman->players, 0);
    EXPECT_EQ(reader.sets().find("pacman")->rotate, -1);
    EXPECT_EQ(reader.sets().find("pong"), nullptr);
    // A machine without a name is passed over and its neighbours stay, so 7 of the 8 sets are
    // left.
    EXPECT_EQ(reader.sets().size(), std::size(smallsets) - 1);
}

}  // namespace

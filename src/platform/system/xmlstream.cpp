// The one place that uses libexpat: its callbacks turned into the
// handler's, its errors into a message with a line.
#include "platform/system/xmlstream.h"

#include <expat.h>

#include <climits>

namespace platform {

struct xmlstream::parser {
    XML_Parser expat = nullptr;
    ~parser() {
        if (expat != nullptr) XML_ParserFree(expat);
    }
};

namespace {

// The user data is the address the constructor was given, so the handler must outlive every feed.
xmlhandler& handlerof(void* data) { return *static_cast<xmlhandler*>(data); }

void XMLCALL onstart(void* data, const XML_Char* name, const XML_Char** pairs) {
    handlerof(data).startelement(name, xmlattributes(pairs));
}

void XMLCALL onend(void* data, const XML_Char* name) { handlerof(data).endelement(name); }

void XMLCALL ontext(void* data, const XML_Char* text, int length) {
    handlerof(data).text(std::string_view(text, static_cast<std::size_t>(length)));
}

}  // namespace

std::string_view xmlattributes::get(std::string_view name) const {
    // Names stand at even places and their values right after them, hence the step of two. An
    // attribute with an empty value reads the same as an absent one.
    for (const char* const* p = pairs; p[0] != nullptr; p += 2)
        if (name == p[0]) return p[1];
    return {};
}

xmlstream::xmlstream(xmlhandler& handler) : held(std::make_unique<parser>()) {
    held->expat = XML_ParserCreate("UTF-8");
    // The fault set here makes feed return before it would touch the null parser.
    if (held->expat == nullptr) {
        fault = "out of memory";
        return;
    }
    XML_SetUserData(held->expat, &handler);
    XML_SetElementHandler(held->expat, onstart, onend);
}

xmlstream::~xmlstream() = default;

void xmlstream::collecttext(bool on) {
    if (on == textheard || held->expat == nullptr) return;
    textheard = on;
    XML_SetCharacterDataHandler(held->expat, on ? ontext : nullptr);
}

bool xmlstream::feed(std::string_view bytes, bool last) {
    if (!fault.empty()) return false;
    // Expat takes at most INT_MAX bytes a call.
    while (true) {
        std::size_t now = bytes.size() < INT_MAX ? bytes.size() : static_cast<std::size_t>(INT_MAX);
        // Only the piece that reaches the end of the bytes may close the document: 3 GiB with last
        // set go as 2147483647 bytes, not final, then 1073741825, final.
        bool final = last && now == bytes.size();
        if (XML_Parse(held->expat, bytes.data(), static_cast<int>(now), final ? XML_TRUE : XML_FALSE) !=
            XML_STATUS_OK) {
            fault = std::string(XML_ErrorString(XML_GetErrorCode(held->expat))) + " at line " +
                    std::to_string(XML_GetCurrentLineNumber(held->expat));
            return false;
        }
        bytes.remove_prefix(now);
        // Tested after the parse, not before, so that an empty feed with last set still tells
        // Expat that the document has ended.
        if (bytes.empty()) return true;
    }
}

}  // namespace platform

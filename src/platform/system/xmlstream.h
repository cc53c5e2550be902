// An XML document read as it comes, chunk by chunk, by a push parser:
// never the whole document in memory. The handler hears each element's
// start (its name and attributes), its end, and, only while asked for,
// the text between (the parser is much faster without it).
#pragma once
#include <memory>
#include <string>
#include <string_view>

namespace platform {

// The attributes of one element start, valid only during the call.
class xmlattributes {
public:
    explicit xmlattributes(const char* const* pairs) : pairs(pairs) {}
    // The value of the attribute of that name, or empty when it has none.
    std::string_view get(std::string_view name) const;

private:
    const char* const* pairs;  // name, value, ..., null
};

class xmlhandler {
public:
    virtual ~xmlhandler() = default;
    virtual void startelement(std::string_view name, const xmlattributes& attributes) = 0;
    virtual void endelement(std::string_view name) = 0;
    // A piece of text (entities resolved); an element's text may come in
    // several pieces. Heard only while collecttext is on.
    virtual void text(std::string_view piece) { (void)piece; }
};

class xmlstream {
public:
    explicit xmlstream(xmlhandler& handler);
    ~xmlstream();
    xmlstream(const xmlstream&) = delete;
    xmlstream& operator=(const xmlstream&) = delete;

    // Reads the next bytes of the document; last says that no more come,
    // so that a document cut short is an error. False once the document
    // is not well-formed (see error), and for every feed after that.
    bool feed(std::string_view bytes, bool last);
    // Text is heard from now on, or no longer (may be called from the
    // handler).
    void collecttext(bool on);
    // What was wrong, with its line: "not well-formed (invalid token) at
    // line 12"; empty while the document is well-formed.
    const std::string& error() const { return fault; }

private:
    struct parser;
    std::unique_ptr<parser> held;
    std::string fault;
    bool textheard = false;
};

}  // namespace platform

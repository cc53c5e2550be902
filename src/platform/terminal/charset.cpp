#include "platform/terminal/charset.h"

#include <langinfo.h>
#include <locale.h>

#include <cstdlib>
#include <string>
#include <string_view>

namespace platform {

namespace {

bool set(const char* value) { return value && *value; }

// "UTF-8", "utf8", "ISO-8859-1", "iso88591": upper case without - and _.
std::string normalised(std::string_view codeset) {
    std::string s;
    for (char c : codeset)
        if (c != '-' && c != '_') s += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    return s;
}

charset charsetnamed(std::string_view codeset) {
    std::string name = normalised(codeset);
    if (name == "UTF8") return charset::utf8;
    if (name == "ISO88591" || name == "LATIN1") return charset::latin1;
    if (name == "ISO885915" || name == "LATIN9") return charset::latin9;
    return charset::ascii;
}

// The codeset a locale name carries: "de_DE.ISO-8859-1@euro" gives
// "ISO-8859-1"; a name without one gives "".
std::string_view codesetofname(std::string_view name) {
    std::size_t dot = name.find('.');
    if (dot == std::string_view::npos) return "";
    std::string_view rest = name.substr(dot + 1);
    return rest.substr(0, rest.find('@'));
}

struct latin9change {
    unsigned char byte;
    char32_t character;
};

// The eight places where ISO 8859-15 differs from Latin-1: the euro sign,
// S and Z with caron, OE and Y with diaeresis.
constexpr latin9change latin9changes[] = {
    {0xA4, 0x20AC}, {0xA6, 0x0160}, {0xA8, 0x0161}, {0xB4, 0x017D},
    {0xB8, 0x017E}, {0xBC, 0x0152}, {0xBD, 0x0153}, {0xBE, 0x0178},
};

}  // namespace

charset charsetfor(const char* lcall, const char* lcctype, const char* lang, const char* codeset) {
    const char* name = set(lcall) ? lcall : set(lcctype) ? lcctype : set(lang) ? lang : nullptr;
    if (!name) return charset::utf8;
    if (set(codeset)) return charsetnamed(codeset);
    return charsetnamed(codesetofname(name));
}

char32_t singlebytecharacter(charset set, unsigned char byte) {
    if (byte < 0xA0 || (set != charset::latin1 && set != charset::latin9)) return 0;
    if (set == charset::latin9)
        for (const latin9change& c : latin9changes)
            if (c.byte == byte) return c.character;
    return byte;
}

charset localecharset() {
    const char* lcall = std::getenv("LC_ALL");
    const char* lcctype = std::getenv("LC_CTYPE");
    const char* lang = std::getenv("LANG");
    // Asked of a locale object of its own: the program's locale stays "C".
    std::string codeset;
    if (locale_t l = ::newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(0))) {
        codeset = ::nl_langinfo_l(CODESET, l);
        ::freelocale(l);
    }
    return charsetfor(lcall, lcctype, lang, codeset.empty() ? nullptr : codeset.c_str());
}

}  // namespace platform

// Today's emulator documentation: history.xml, history.dat and
// mameinfo.dat, indexed by set name in one pass over the file and kept
// while the file stays the same, so that only the first look is slow.
#pragma once
#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <string_view>

// Where one entry's body lies in its file.
struct docspan {
    std::uint64_t offset = 0;
    std::uint64_t length = 0;
};

enum class docformat {
    xml,  // <entry><systems><system name="..."/></systems><text>...</text></entry>
    dat,  // $info=name1,name2, then a line such as $bio, the body, $end
};

using docindex = std::map<std::string, docspan, std::less<>>;

// Indexes the whole file from its current position; the first entry of a
// name wins. Any bytes give an index (perhaps empty), never a failure.
docindex indexdocfile(std::FILE* file, docformat format);

// Files larger than this are not read: no honest documentation is.
constexpr std::uint64_t largestdocfile = 256ull << 20;
// An entry's body is read up to this many bytes.
constexpr std::uint64_t longestdocentry = 1ull << 20;

// The body of the name's entry in the file (a DOS path), as its bytes
// stand (XML entities not yet decoded). Nothing when the file is missing,
// too large, or has no entry of that name (letter case is ignored). The
// file's index is kept and made again only when its size or change time
// moves.
std::optional<std::string> docentry(std::string_view dospath, docformat format, std::string_view name);

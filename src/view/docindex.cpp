// One pass over a documentation file in large blocks. The XML form is read
// tag by tag (the bodies hold no '<', so the scan leaps from tag to tag);
// the dat form line by line, looking only at lines that start with '$'.
#include "view/docindex.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/system/files.h"
#include "platform/system/foldcase.h"

namespace {

constexpr std::size_t blockbytes = 1 << 20;
// A tag or a line longer than this is not one the index needs.
constexpr std::size_t longestpiece = 4096;
constexpr std::size_t longestname = 64;

// The names of the entry being read and where its body lies.
struct pendingentry {
    std::vector<std::string> names;
    std::uint64_t bodystart = 0;
    bool inbody = false;
    std::uint64_t bodyend = 0;
    bool hasbody = false;

    void addname(std::string_view name) {
        if (!name.empty() && name.size() <= longestname && names.size() < 1000)
            names.push_back(platform::folded(name));
    }
    void finish(docindex& index) {
        if (hasbody)
            for (const std::string& name : names) index.try_emplace(name, docspan{bodystart, bodyend - bodystart});
        *this = {};
    }
};

// Feeds the file to `piece` one tag or line at a time: the piece's bytes
// and its offset in the file. `start` finds the next piece's start in a
// block and `end` its end, or npos while the block holds no end yet.
template <typename startfn, typename endfn, typename piecefn>
void walkpieces(std::FILE* file, startfn start, endfn end, piecefn piece) {
    std::string buffer;
    std::uint64_t bufferoffset = 0;  // of buffer[0] in the file
    std::vector<char> block(blockbytes);
    bool last = false;
    bool kept = false;  // the buffer starts with a piece cut off by the block's end
    while (!last) {
        std::size_t got = std::fread(block.data(), 1, block.size(), file);
        last = got < block.size();
        buffer.append(block.data(), got);
        std::size_t at = 0;
        for (;;) {
            std::size_t next = kept ? at : start(buffer, at, bufferoffset);
            kept = false;
            if (next == std::string::npos) {
                // The last byte stays: it tells whether the next block starts a line.
                at = std::max(at, buffer.empty() ? 0 : buffer.size() - 1);
                break;
            }
            at = next;
            std::size_t stop = end(buffer, at);
            if (stop == std::string::npos) {
                if (last || buffer.size() - at > longestpiece) at = buffer.size() - 1;  // too long: skipped
                else kept = true;
                break;
            }
            piece(std::string_view(buffer).substr(at, stop - at), bufferoffset + at);
            at = stop;
        }
        buffer.erase(0, at);
        bufferoffset += at;
    }
}

// The value of the attribute in a tag: <system name="pacman"/>.
std::string_view attribute(std::string_view tag, std::string_view name) {
    for (std::size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        if (at == 0 || (tag[at - 1] != ' ' && tag[at - 1] != '\t' && tag[at - 1] != '\n' && tag[at - 1] != '\r'))
            continue;
        std::size_t eq = at + name.size();
        while (eq < tag.size() && tag[eq] == ' ') ++eq;
        if (eq + 1 >= tag.size() || tag[eq] != '=') continue;
        std::size_t open = eq + 1;
        while (open < tag.size() && tag[open] == ' ') ++open;
        if (open >= tag.size() || (tag[open] != '"' && tag[open] != '\'')) continue;
        std::size_t close = tag.find(tag[open], open + 1);
        if (close == std::string_view::npos) return {};
        return tag.substr(open + 1, close - open - 1);
    }
    return {};
}

// Is the tag <word ...> or <word> (or </word> when word starts with '/')?
bool tagis(std::string_view tag, std::string_view word) {
    if (tag.size() < word.size() + 2 || tag.compare(1, word.size(), word) != 0) return false;
    char after = tag[word.size() + 1];
    return after == '>' || after == '/' || after == ' ' || after == '\t' || after == '\r' || after == '\n';
}

void xmltag(std::string_view tag, std::uint64_t offset, pendingentry& entry, docindex& index) {
    if (tagis(tag, "entry") || tagis(tag, "/entry")) {
        entry.finish(index);
    } else if (tagis(tag, "system")) {
        entry.addname(attribute(tag, "name"));
    } else if (tagis(tag, "text") && !entry.hasbody && tag[tag.size() - 2] != '/') {
        entry.inbody = true;
        entry.bodystart = offset + tag.size();
    } else if (tagis(tag, "/text") && entry.inbody) {
        entry.inbody = false;
        entry.hasbody = true;
        entry.bodyend = offset;
    }
}

docindex indexxml(std::FILE* file) {
    docindex index;
    pendingentry entry;
    auto start = [](const std::string& b, std::size_t at, std::uint64_t) { return b.find('<', at); };
    auto end = [](const std::string& b, std::size_t at) {
        std::size_t close = b.find('>', at);
        return close == std::string::npos ? close : close + 1;
    };
    walkpieces(file, start, end,
               [&](std::string_view tag, std::uint64_t offset) { xmltag(tag, offset, entry, index); });
    entry.finish(index);
    return index;
}

std::string_view withoutlineend(std::string_view line) {
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
    return line;
}

void datline(std::string_view line, std::uint64_t offset, pendingentry& entry, docindex& index) {
    std::string_view text = withoutlineend(line);
    if (platform::samefolded(text.substr(0, 6), "$info=")) {
        entry.finish(index);
        std::string_view names = text.substr(6);
        for (std::size_t at = 0; at <= names.size();) {
            std::size_t comma = names.find(',', at);
            if (comma == std::string_view::npos) comma = names.size();
            entry.addname(names.substr(at, comma - at));
            at = comma + 1;
        }
    } else if (platform::samefolded(text, "$end")) {
        if (entry.inbody) {
            entry.bodyend = offset;
            entry.hasbody = true;
        }
        entry.finish(index);
    } else if (!entry.names.empty() && !entry.inbody) {
        // The kind of the body ($bio, $mame, $drv) comes first.
        entry.inbody = true;
        entry.bodystart = offset + line.size();
    }
}

docindex indexdat(std::FILE* file) {
    docindex index;
    pendingentry entry;
    // A line that starts with '$', from the start of the file or after a line feed.
    auto start = [](const std::string& b, std::size_t at, std::uint64_t base) {
        if (base + at == 0 && !b.empty() && b[0] == '$') return std::size_t{0};
        if (at == 0) at = 1;  // the byte before a line tells that it starts one
        for (;;) {
            std::size_t feed = b.find('\n', at - 1);
            if (feed == std::string::npos || feed + 1 >= b.size()) return std::string::npos;
            if (b[feed + 1] == '$') return feed + 1;
            at = feed + 2;
        }
    };
    auto end = [](const std::string& b, std::size_t at) {
        std::size_t feed = b.find('\n', at);
        return feed == std::string::npos ? feed : feed + 1;
    };
    walkpieces(file, start, end,
               [&](std::string_view line, std::uint64_t offset) { datline(line, offset, entry, index); });
    return index;
}

struct cachedindex {
    std::uintmax_t size = 0;
    std::filesystem::file_time_type changed{};
    docindex index;
};

std::map<std::string, cachedindex>& cache() {
    static std::map<std::string, cachedindex> indexes;
    return indexes;
}

// The file's index, made afresh when the file changed; nullptr when the
// file is missing, too large or unreadable.
const docindex* indexof(const std::string& path, docformat format) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return nullptr;
    std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size > largestdocfile) return nullptr;
    auto changed = std::filesystem::last_write_time(path, error);
    if (error) return nullptr;
    std::string key = path + (format == docformat::xml ? "\x01x" : "\x01d");
    auto found = cache().find(key);
    if (found != cache().end() && found->second.size == size && found->second.changed == changed)
        return &found->second.index;
    std::FILE* file = platform::openfile(path, "rb");
    if (!file) return nullptr;
    cachedindex made{size, changed, indexdocfile(file, format)};
    std::fclose(file);
    return &(cache()[key] = std::move(made)).index;
}

}  // namespace

docindex indexdocfile(std::FILE* file, docformat format) {
    return format == docformat::xml ? indexxml(file) : indexdat(file);
}

std::optional<std::string> docentry(std::string_view dospath, docformat format, std::string_view name) {
    std::string path = platform::nativepath(dospath);
    const docindex* index = indexof(path, format);
    if (!index) return std::nullopt;
    auto found = index->find(platform::folded(name));
    if (found == index->end()) return std::nullopt;
    std::FILE* file = platform::openfile(path, "rb");
    if (!file) return std::nullopt;
    std::string body(static_cast<std::size_t>(std::min(found->second.length, longestdocentry)), '\0');
    bool read = std::fseek(file, static_cast<long>(found->second.offset), SEEK_SET) == 0;
    std::size_t got = read ? std::fread(body.data(), 1, body.size(), file) : 0;
    std::fclose(file);
    body.resize(got);
    return body;
}

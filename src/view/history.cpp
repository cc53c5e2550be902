// A game's entry in today's documentation and the pages it is shown on.
#include "view/history.h"

#include <optional>
#include <string>

#include "platform/system/files.h"
#include "platform/terminal/keyboard.h"
#include "screen/screen.h"
#include "view/docindex.h"
#include "view/doctext.h"

namespace {

constexpr int pagerows = 24;

// A terminal of 24 rows leaves out the page's last row: the page is one
// line shorter there, so that no line goes unseen.
std::size_t pagelength() {
    bool shortscreen = leavesrowout();
    setsparerow(pagerows - 1);
    return shortscreen ? pagerows - 1 : pagerows;
}

struct docfile {
    const char* name;
    docformat format;
};
constexpr docfile historyfiles[] = {{"history.xml", docformat::xml}, {"history.dat", docformat::dat}};
constexpr docfile mameinfofile = {"mameinfo.dat", docformat::dat};

std::string infolder(const std::string& folder, const char* file) {
    return folder.empty() ? file : folder + "/" + file;
}

// The file in the first folder that holds it; empty when none does.
std::string firstfound(const std::vector<std::string>& folders, const char* file) {
    for (const std::string& folder : folders)
        if (platform::filelength(infolder(folder, file)) >= 0) return infolder(folder, file);
    return "";
}

// The entry's text as the screen shows it.
std::vector<std::string> entrylines(const std::string& body, docformat format) {
    return screenlines(nearestcp437(format == docformat::xml ? decodeentities(body) : body));
}

// The lines of the first name's entry that the file has and that is not empty.
std::vector<std::string> firstentry(const std::string& path, docformat format, const std::vector<std::string>& names) {
    if (path.empty()) return {};
    for (const std::string& name : names) {
        if (name.empty()) continue;
        std::optional<std::string> body = docentry(path, format, name);
        if (!body) continue;
        std::vector<std::string> lines = entrylines(*body, format);
        if (!lines.empty()) return lines;
    }
    return {};
}

void drawpage(const std::vector<std::string>& lines, std::size_t first, bool last) {
    clearscreen(schemeattr(3));
    std::size_t rows = pagelength();
    for (std::size_t row = 0; row < rows && first + row < lines.size(); ++row)
        puttext(0, static_cast<u8>(row), lines[first + row], schemeattr(3));
    puttext(0, 24, last ? "Press any key to return to KIRALO" : "Press any key for more, Escape to return to KIRALO",
            schemeattr(4));
}

}  // namespace

bool havehistoryfiles(const std::vector<std::string>& folders) {
    for (const docfile& file : historyfiles)
        if (!firstfound(folders, file.name).empty()) return true;
    return !firstfound(folders, mameinfofile.name).empty();
}

std::vector<std::string> historylines(const std::vector<std::string>& folders,
                                      const std::vector<std::string>& names) {
    std::vector<std::string> lines;
    for (const docfile& file : historyfiles) {
        lines = firstentry(firstfound(folders, file.name), file.format, names);
        if (!lines.empty()) break;
    }
    std::vector<std::string> info = firstentry(firstfound(folders, mameinfofile.name), mameinfofile.format, names);
    if (!info.empty() && !lines.empty()) lines.emplace_back();
    lines.insert(lines.end(), info.begin(), info.end());
    return lines;
}

void showdocpages(const std::vector<std::string>& lines) {
    for (std::size_t first = 0;; first += pagelength()) {
        bool last = first + pagelength() >= lines.size();
        drawpage(lines, first, last);
        if (last) return platform::waitkey();
        platform::discardkeys();
        platform::keypress key = platform::getkey();
        if (key.ischaracter(platform::key::escape)) return;
    }
}

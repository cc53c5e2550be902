/*
 * Separates a terminal's replies from the keys typed among them. takeanswers walks the pending
 * bytes and hands each ESC to answerat, whose second byte picks the parser; a recognised reply is
 * recorded in answers and skipped by its length, while other bytes go to keys in their order. An
 * unfinished sequence stays at the front of pending, so the caller appends new input there and
 * calls again.
 */
#include "platform/terminal/answers.h"

#include <vector>

namespace platform {

namespace {

constexpr char esc = '\x1b';

enum class found { answer, incomplete, other };

// The numbers of a CSI's parameters ("63;1;2;4" gives 63, 1, 2, 4).
std::vector<int> numbers(std::string_view text) {
    // Starts with one zero, so the list is never empty. Digits are dropped once a number reaches
    // 100000, which keeps it at 999999 or less, with no overflow.
    std::vector<int> result{0};
    for (char c : text) {
        if (c == ';') result.push_back(0);
        else if (c >= '0' && c <= '9' && result.back() < 100000) result.back() = result.back() * 10 + (c - '0');
    }
    return result;
}

// ESC [ ? ... c (the device attributes) or ESC [ 6 ; h ; w t (the cell size).
found controlanswer(std::string_view bytes, std::size_t& length, terminalanswers& answers) {
    std::size_t i = 2;
    bool privateform = i < bytes.size() && bytes[i] == '?';
    if (privateform) ++i;
    std::size_t first = i;
    while (i < bytes.size() && ((bytes[i] >= '0' && bytes[i] <= '9') || bytes[i] == ';')) ++i;
    // The limit keeps an endless run of digits from holding back the keys behind it.
    if (i >= bytes.size()) return i < longestanswer ? found::incomplete : found::other;
    std::vector<int> params = numbers(bytes.substr(first, i - first));
    length = i + 1;
    if (privateform && bytes[i] == 'c') {
        answers.attributes = true;
        // The first number is the terminal's class, not a feature, so the search for 4 starts at
        // the second.
        for (std::size_t k = 1; k < params.size(); ++k)
            if (params[k] == 4) answers.sixel = true;
        return found::answer;
    }
    if (!privateform && bytes[i] == 't' && params.size() == 3 && params[0] == 6) {
        // A size out of range is still consumed as an answer but changes nothing; "6;20;10" gives
        // height 20, width 10.
        if (params[1] > 0 && params[2] > 0 && params[1] < 1000 && params[2] < 1000) {
            answers.cellheight = params[1];
            answers.cellwidth = params[2];
        }
        return found::answer;
    }
    return found::other;
}

// ESC _ G ... ESC \ (the kitty graphics answer): OK for the question's id.
found kittyanswer(std::string_view bytes, std::size_t& length, terminalanswers& answers) {
    std::size_t end = bytes.find("\x1b\\", 2);
    if (end == std::string_view::npos) return bytes.size() < longestanswer ? found::incomplete : found::other;
    std::string_view body = bytes.substr(2, end - 2);
    if (body.rfind("Gi=31;", 0) == 0 && body.substr(6) == "OK") answers.kitty = true;
    length = end + 2;
    return found::answer;
}

found answerat(std::string_view bytes, std::size_t& length, terminalanswers& answers) {
    if (bytes.size() < 2) return found::incomplete;
    if (bytes[1] == '[') return controlanswer(bytes, length, answers);
    if (bytes[1] == '_') return kittyanswer(bytes, length, answers);
    return found::other;
}

}  // namespace

void takeanswers(std::string& pending, terminalanswers& answers, std::string& keys) {
    std::size_t at = 0;
    while (at < pending.size()) {
        std::string_view rest(pending.data() + at, pending.size() - at);
        std::size_t length = 0;
        found f = rest[0] == esc ? answerat(rest, length, answers) : found::other;
        if (f == found::incomplete) break;
        if (f == found::answer) {
            at += length;
            continue;
        }
        // Only this byte is passed on. After an arrow key's ESC, its "[A" follows in the next two
        // rounds as plain bytes.
        keys += rest[0];
        ++at;
    }
    pending.erase(0, at);
}

}  // namespace platform

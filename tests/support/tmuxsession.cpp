/*
 * Runs a program inside a detached tmux pane and lets a test type to it, read its screen and learn
 * its exit status. Each action on the pane is a separate tmux command aimed at the session kiralo,
 * so start must come before typing or reading. The wrapper script leaves files in the control
 * folder (terminal settings, its own process id, the exit status), which waitforexit, programpid
 * and the settings methods read back. Waiting means polling the captured screen or these files
 * until a deadline.
 */
#include "support/tmuxsession.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <sstream>
#include <thread>

#include "support/tempfolder.h"

namespace fs = std::filesystem;

namespace {

// Inside single quotes the shell takes everything literally except the quote itself, which has to
// close, escape and reopen them: it's becomes 'it'\''s'.
std::string shellquoted(std::string_view s) {
    std::string q = "'";
    for (char c : s) {
        if (c == '\'') q += "'\\''";
        else q += c;
    }
    return q + "'";
}

void shortpause() { std::this_thread::sleep_for(std::chrono::milliseconds(20)); }

std::string uniquename() {
    static int counter = 0;
    std::random_device r;
    return "kiralo-test-" + std::to_string(r()) + "-" + std::to_string(++counter);
}

// The shell around the program records the terminal's settings and the
// exit status, then keeps the pane open so that the screen stays readable.
constexpr const char* wrapper =
    "cd \"$1\" || exit 1\n"
    "control=\"$2\"; shift 2\n"
    "stty -a > \"$control/before\" 2>&1\n"
    "echo $$ > \"$control/shell\"\n"
    "\"$@\"\n"
    "status=$?\n"
    "stty -a > \"$control/after\" 2>&1\n"
    // An invisible mark behind everything the program wrote: once tmux shows
    // it as the pane's title, the program's last output is on the screen.
    "printf '\\033]2;kiralo-ended\\033\\\\'\n"
    "echo $status > \"$control/status.new\" && mv \"$control/status.new\" \"$control/status\"\n"
    "exec sleep 100000\n";

constexpr const char* configuration =
    "set -g status off\n"
    "set -g default-terminal tmux-256color\n"
    "set -g escape-time 0\n";

}  // namespace

tmuxsession::tmuxsession() : socket(uniquename()) {
    base = fs::temp_directory_path() / socket;
    work = base / "work";
    control = base / "control";
    fs::create_directories(work);
    fs::create_directories(control);
    writebytes(control / "run.sh", wrapper);
    writebytes(control / "tmux.conf", configuration);
}

tmuxsession::~tmuxsession() {
    tmux("kill-server");
    std::error_code ignored;
    // A socket made with -L lies in tmux's own folder, not under base, so removing base would
    // leave it behind. The path is empty when start was never called.
    if (!socketpath.empty()) fs::remove(socketpath, ignored);
    fs::remove_all(base, ignored);
}

std::string tmuxsession::tmux(const std::string& arguments) {
    std::string command = "env -u TMUX tmux -L " + socket + " -f " + shellquoted((control / "tmux.conf").string()) +
                          " " + arguments + " 2>/dev/null";
    std::string out;
    if (std::FILE* p = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, p)) > 0) out.append(buffer, n);
        ::pclose(p);
    }
    return out;
}

void tmuxsession::start(const std::string& program, const std::vector<std::string>& arguments,
                        const std::vector<std::string>& environment) {
    // A UTF-8 locale whatever the machine's: the screen's characters are
    // read back as UTF-8 (tests of other locales say so in the environment).
    std::string command = "env TERM=tmux-256color LC_ALL=C.UTF-8";
    // These entries follow TERM and LC_ALL on the env command line, so an entry of the same name
    // wins.
    for (const std::string& e : environment) command += " " + shellquoted(e);
    command += " sh " + shellquoted((control / "run.sh").string()) + " " + shellquoted(work.string()) + " " +
               shellquoted(control.string()) + " " + shellquoted(program);
    for (const std::string& a : arguments) command += " " + shellquoted(a);
    // The command is quoted a second time because two shells read it: the one popen starts takes
    // off the outer quotes, the one in the pane the inner. An argument with a space thus still
    // arrives as one word.
    tmux("new-session -d -s kiralo -x " + std::to_string(startcolumns) + " -y " + std::to_string(startrows) + " " +
         shellquoted(command));
    // Asked while the server runs, since the destructor needs the path after the server has ended.
    socketpath = pane("#{socket_path}");
}

// With -l the text Enter is five letters and not the key; the -- lets a text begin with a dash.
void tmuxsession::type(std::string_view text) { tmux("send-keys -t kiralo -l -- " + shellquoted(text)); }
void tmuxsession::typebytes(std::string_view bytes) {
    std::string hex;
    char two[4];
    for (char c : bytes) {
        // Without the cast a signed char of 0xE4 would widen to ffffffe4 and be cut to " ff"; with
        // it the result is " e4", which with its end mark just fills the buffer.
        std::snprintf(two, sizeof two, " %02x", static_cast<unsigned char>(c));
        hex += two;
    }
    tmux("send-keys -t kiralo -H" + hex);
}
void tmuxsession::press(std::string_view keyname) { tmux("send-keys -t kiralo " + shellquoted(keyname)); }

void tmuxsession::resize(int columns, int rows) {
    tmux("resize-window -t kiralo -x " + std::to_string(columns) + " -y " + std::to_string(rows));
}

std::vector<std::string> tmuxsession::screen() {
    std::vector<std::string> rows;
    std::istringstream in(tmux("capture-pane -p -t kiralo"));
    for (std::string row; std::getline(in, row);) rows.push_back(row);
    // Rows 0 to 24 can be indexed even when the capture came back short or empty; rows beyond 25
    // are cut off.
    rows.resize(25);
    return rows;
}

std::string tmuxsession::screentext() {
    std::string text;
    for (const std::string& row : screen()) text += row + "\n";
    return text;
}

std::string tmuxsession::colouredscreen() { return tmux("capture-pane -p -e -t kiralo"); }

// Each change restarts the quiet time, and a change of colour alone counts, as the coloured text
// is compared. The second limit bounds the whole wait even if the quiet time is longer.
std::string tmuxsession::settledscreen(int quiet, int milliseconds) {
    auto now = std::chrono::steady_clock::now;
    auto until = now() + std::chrono::milliseconds(milliseconds);
    std::string last = colouredscreen();
    auto since = now();
    while (now() < until) {
        shortpause();
        std::string seen = colouredscreen();
        if (seen != last) {
            last = std::move(seen);
            since = now();
        } else if (now() - since >= std::chrono::milliseconds(quiet)) {
            break;
        }
    }
    return last;
}

namespace {

void applysgr(cellstyle& st, const std::string& parameters) {
    std::vector<int> p;
    std::istringstream in(parameters);
    // An empty parameter counts as 0, and so does an empty list below: both ESC[m and ESC[0m reset
    // the style.
    for (std::string n; std::getline(in, n, ';');) p.push_back(n.empty() ? 0 : std::stoi(n));
    if (p.empty()) p.push_back(0);
    for (std::size_t i = 0; i < p.size(); ++i) {
        int v = p[i];
        if (v == 0) st = cellstyle{};
        else if (v == 1) st.bold = true;
        else if (v == 22) st.bold = false;
        else if (v == 5) st.blink = true;
        else if (v == 25) st.blink = false;
        else if ((v >= 30 && v <= 37) || (v >= 90 && v <= 97)) st.fg = v;
        else if (v == 39) st.fg = st.fgrgb = -1;
        else if ((v >= 40 && v <= 47) || (v >= 100 && v <= 107)) st.bg = v;
        else if (v == 49) st.bg = st.bgrgb = -1;
        else if ((v == 38 || v == 48) && i + 2 < p.size() && p[i + 1] == 5) i += 2;  // 256 colours: not ours
        else if ((v == 38 || v == 48) && i + 4 < p.size() && p[i + 1] == 2) {
            (v == 38 ? st.fgrgb : st.bgrgb) = (p[i + 2] << 16) | (p[i + 3] << 8) | p[i + 4];
            // Steps over the 2 and the three colour parts, which would otherwise be read as codes:
            // in 38;2;1;5;0 they would set bold, then blink, then reset all.
            i += 4;
        }
    }
}

}  // namespace

std::vector<std::vector<cellstyle>> cellstyles(const std::string& coloured) {
    std::vector<std::vector<cellstyle>> rows;
    std::istringstream in(coloured);
    cellstyle st;
    for (std::string line; std::getline(in, line);) {
        std::vector<cellstyle>& cells = rows.emplace_back();
        for (std::size_t i = 0; i < line.size();) {
            if (line.compare(i, 2, "\x1b[") == 0) {
                std::size_t end = line.find('m', i);
                if (end == std::string::npos) break;
                applysgr(st, line.substr(i + 2, end - i - 2));
                i = end + 1;
                continue;
            }
            unsigned char lead = static_cast<unsigned char>(line[i]);
            // The first byte of a UTF-8 character tells its length: 0x41 gives 1, 0xC3 gives 2,
            // 0xE2 gives 3, 0xF0 gives 4.
            std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
            cellstyle& cell = cells.emplace_back(st);
            cell.character = line.substr(i, length);
            i += length;
        }
    }
    return rows;
}

cellstyle tmuxsession::style(int column, int row) {
    std::vector<std::vector<cellstyle>> rows = cellstyles(colouredscreen());
    // A row may hold fewer cells than the pane is wide, so a place beyond its end gives a default
    // cell with an empty character.
    if (row >= static_cast<int>(rows.size()) || column >= static_cast<int>(rows[row].size())) return {};
    return rows[row][column];
}

std::string tmuxsession::pane(std::string_view format) {
    std::string value = tmux("display-message -p -t kiralo " + shellquoted(format));
    while (!value.empty() && value.back() == '\n') value.pop_back();
    return value;
}

// The screen is read before the clock, so even a time of 0 gets one look. Rows are joined by line
// breaks, so a text that runs over two rows is not found.
bool tmuxsession::waitfor(std::string_view text, int milliseconds) {
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    for (;;) {
        if (screentext().find(text) != std::string::npos) return true;
        if (std::chrono::steady_clock::now() >= until) return false;
        shortpause();
    }
}

// Also true at once when the text has not appeared yet, so wait for it to appear first.
bool tmuxsession::waitgone(std::string_view text, int milliseconds) {
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    for (;;) {
        if (screentext().find(text) == std::string::npos) return true;
        if (std::chrono::steady_clock::now() >= until) return false;
        shortpause();
    }
}

std::optional<int> tmuxsession::waitforexit(int milliseconds) {
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    for (;;) {
        // The wrapper renames the finished file to this name, so once it exists the number in it
        // is complete.
        if (fs::exists(control / "status")) break;
        if (std::chrono::steady_clock::now() >= until) return std::nullopt;
        shortpause();
    }
    while (pane("#{pane_title}") != "kiralo-ended" && std::chrono::steady_clock::now() < until) shortpause();
    return std::stoi(readbytes(control / "status"));
}

// The wrapper writes its process id after its first stty has ended, so that one is not taken for
// the program. The first number in the kernel's list of the shell's children is used; an empty
// list leaves pid at -1.
int tmuxsession::programpid() {
    if (fs::exists(control / "status") || !fs::exists(control / "shell")) return -1;
    std::string shell = readbytes(control / "shell");
    while (!shell.empty() && shell.back() == '\n') shell.pop_back();
    std::istringstream children(readbytes("/proc/" + shell + "/task/" + shell + "/children"));
    int pid = -1;
    children >> pid;
    return pid;
}

std::string tmuxsession::settingsbefore() { return readbytes(control / "before"); }
std::string tmuxsession::settingsafter() { return readbytes(control / "after"); }

namespace {

// The first line of stty -a holds the speed, rows and columns. A text without a line break comes
// back whole.
std::string withoutsizeline(const std::string& settings) {
    std::size_t line = settings.find('\n');
    return line == std::string::npos ? settings : settings.substr(line + 1);
}

}  // namespace

std::string tmuxsession::modesbefore() { return withoutsizeline(settingsbefore()); }
std::string tmuxsession::modesafter() { return withoutsizeline(settingsafter()); }

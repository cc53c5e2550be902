/*
 * Chooses the Escape wait from environment values: a valid ESCDELAY wins, then signs of a remote
 * login, then the key decoder's default.
 */
#include "platform/terminal/escapewait.h"

#include <cstdlib>
#include <string_view>

#include "platform/terminal/keydecoder.h"

namespace platform {

namespace {

constexpr int remotewait = 100;
constexpr int longestwait = 60000;

bool set(const char* value) { return value && *value; }

// The whole number the text holds, or -1.
int wholenumber(std::string_view text) {
    if (text.empty()) return -1;
    int n = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return -1;
        n = n * 10 + (c - '0');
        // Capping at each digit keeps the product from overflowing, while the loop still reads on
        // and rejects a later character that is no digit.
        if (n > longestwait) n = longestwait;
    }
    return n;
}

}  // namespace

int escapewaitfor(const char* escdelay, const char* sshconnection, const char* sshtty) {
    int given = escdelay ? wholenumber(escdelay) : -1;
    if (given >= 0) return given;
    return set(sshconnection) || set(sshtty) ? remotewait : keydecoder::escapewait;
}

int escapewait() {
    return escapewaitfor(std::getenv("ESCDELAY"), std::getenv("SSH_CONNECTION"), std::getenv("SSH_TTY"));
}

}  // namespace platform

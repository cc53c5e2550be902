// Files that belong to somebody else: a test run as root hands a step to a
// child process that runs as the user nobody, so that the files root made
// are another user's files for it.
#pragma once
#include <functional>

namespace otheruser {

constexpr unsigned uid = 65534, gid = 65534;  // nobody, nogroup

// Can this process make files of another user (is it root)?
bool possible();

// Runs the step in a child process, as nobody when this process is root
// (else as this user), and gives its result (0 to 255), or -1 when the
// child did not end normally. The current folder must
// be open to nobody (see openfolder).
int run(const std::function<int()>& step);

// Opens the current folder and its parent to everybody for searching and
// the current folder for writing as well, unless `writable` is false (then,
// when the steps run as this user, the owner may not write it either).
void openfolder(bool writable);

}  // namespace otheruser

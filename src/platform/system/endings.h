// The signals that end the program from outside (TERM, HUP, INT, QUIT),
// held back while a game runs: the run then ends its emulator, packs the
// stores back and cleans up, and only then does the program end as the
// signal says.
#pragma once

namespace platform {

// Holds the ending signals back from construction to destruction.
class holdendings {
public:
    holdendings();
    ~holdendings();
    holdendings(const holdendings&) = delete;
    holdendings& operator=(const holdendings&) = delete;
};

// Are the ending signals held back now?
bool endingsheld();
// The ending signal that arrived while they were held (it is then taken
// from the pending ones), or 0.
int heldending();
// While they are held and none has been taken yet: a descriptor that
// turns readable when one arrives, for a wait to wake on (heldending()
// then takes it); -1 otherwise.
int endingwake();
// Notes an ending signal taken by a wait of its own.
void noteending(int sig);

// Work that must still be done when the process ends while a run holds
// the endings back (the keyboard gone during a key wait, say): the run's
// stores packed back and its working folder removed. exitprocess runs it
// first, once; nullptr clears it.
void setendingwork(void (*work)());
void finishendingwork();

// Restores the terminal and ends the process by the signal.
[[noreturn]] void endbysignal(int sig);

}  // namespace platform

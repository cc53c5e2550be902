// What the system says of a process a test started or watches.
#pragma once

// The process's state letter in /proc (R, S, T when stopped, Z when it has
// ended but is not yet reaped); '?' when it cannot be read.
char processstate(int pid);

// Every child this test process started has ended and been waited for.
bool nochildleft();

// Shared by the files that call the graphics library: its start on demand
// and a way to keep it from writing on the terminal.
#pragma once

namespace platform {

// Starts the graphics library if it has not been started.
void ensuregraphics();

// While one of these lives, the process's standard output and standard
// error go nowhere, so the library's messages never reach the terminal.
class quietoutput {
public:
    quietoutput();
    ~quietoutput();
    quietoutput(const quietoutput&) = delete;
    quietoutput& operator=(const quietoutput&) = delete;

private:
    int savedout = -1;
    int savederr = -1;
};

}  // namespace platform

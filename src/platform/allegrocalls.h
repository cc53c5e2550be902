// Shared by the files that call the graphics library: a way to keep it
// from writing on the terminal.
#pragma once

namespace platform {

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

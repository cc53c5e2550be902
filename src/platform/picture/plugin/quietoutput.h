// Shared by the plugin's files that call the graphics library: a way to
// keep it from writing on the terminal, and the plugin's own functions.
#pragma once
#include "platform/picture/picture.h"

namespace graphicsplugin {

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

bool start();
void end();
bool windowing();

bool open(int width, int height, int notifyfd);
void draw(const platform::picture& image, int left, int top);
bool takewindowkey();
void close();

}  // namespace graphicsplugin

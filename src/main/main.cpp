/*
 * Runs the program unless the arguments were already answered, and ends it when memory runs out.
 */
#include <new>

#include "main/startup.h"

int main(int argc, char** argv) {
    int status = answercommandline(argc, argv);
    if (status != startnormally) return status;
    try {
        kiralomain();
    } catch (const std::bad_alloc&) {
        endoutofmemory();
    }
}

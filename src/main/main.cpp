/*
 * Enters the full-screen program only when the command line left nothing to answer.
 */
#include "main/startup.h"

int main(int argc, char** argv) {
    int status = answercommandline(argc, argv);
    if (status != startnormally) return status;
    kiralomain();
}

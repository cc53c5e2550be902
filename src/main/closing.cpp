/*
 * Holds the closing text as one string, joined from adjacent literals when compiled;
 * KIRALO_VERSION must therefore be a string literal too.
 */
#include "main/startup.h"
#include "version.h"

const char* const closinglines =
    "KIRALO version " KIRALO_VERSION " - a front-end for the MAME arcade emulator\n"
    "KIRALO is written and looked after by the KIRALO developers.\n"
    "Thanks to everyone who has reported a problem or suggested an idea.\n"
    "\n"
    "KIRALO is free: copy it and give it away as you like, but do not sell it.\n"
    "\n"
    "It comes with no warranty of any kind; you use it at your own risk.\n"
    "MAME and the archivers are the work of their own authors, not part of KIRALO.\n"
    "\n";

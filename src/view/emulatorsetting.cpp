#include "view/emulatorsetting.h"

std::string emulatorsetting(int, const std::string&) { return ""; }

#include "main/startup.h"

int main() { kiralomain(); }

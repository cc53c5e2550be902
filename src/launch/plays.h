// What the user played, kept in kiralo.own (db/owngames.h).
#pragma once
#include <cstdint>
#include <string>

// One run of the emulator that started: one more play of the game, of the
// whole seconds the emulator ran, ended now.
void recordplay(const std::string& name, std::int64_t milliseconds);

// Writes kiralo.own when it changed; a failure is told on a screen of its
// own and the old file stays. Nothing is written, and nothing told, while
// another KIRALO holds the folder or over a file that could not be read.
bool saveowngames();

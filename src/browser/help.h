#pragma once
// The three pages of the key summary (F1): editing and running, the
// function keys, finding a game.
void showhelp();

// How Left and Right step the value of each option item.
#pragma once

// Steps item's value of game index one place left (-1) or right (+1) in its
// on-screen order; nothing wraps. Left on Extra Opt opens the dialog for the
// game's extra parameters.
void stepoption(int index, int item, int direction);

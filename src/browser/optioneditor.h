// Editing a game's options in place on the option pages.
#pragma once

// 0 for an empty table, else 1 when the editing ends.
int editoptions(int index);
void editextra(int index);

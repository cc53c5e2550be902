// Global Set (F3): the chosen options of one game copied to every game,
// asked item by item on the option pages.
#pragma once

int globalset(int index);  // 1 when the copy was made

/*
 * Picks window or terminal for a picture; under automatic, display() is called only after
 * terminalpixels() returns false.
 */
#include "view/pictureplace.h"

bool inwindow(pictureplace chosen, bool (*terminalpixels)(), bool (*display)()) {
    switch (chosen) {
    case pictureplace::terminal: return false;
    case pictureplace::window: return display();
    case pictureplace::automatic: return !terminalpixels() && display();
    }
    return false;
}

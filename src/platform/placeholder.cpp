// Placeholders until the platform layer lands; each goes when its real one
// arrives.
#include "platform/graphics.h"

namespace platform {

void startgraphics() {}
void endgraphics() {}

}  // namespace platform

// The views dialog: which games the list shows and in what order.
#pragma once
#include "db/views.h"

// Edits the view in place until Escape, every change kept as it is made;
// true when the view differs from the one it was given.
bool editview(viewsettings& view);

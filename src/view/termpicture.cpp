#include "view/termpicture.h"

#include "platform/picture/graphics.h"
#include "platform/picture/terminalimage.h"
#include "platform/terminal/terminal.h"

bool terminalshowspixels() {
    return platform::pictureformfor(platform::term().graphics()) != platform::pictureform::symbols;
}

void showterminalpicture(const platform::picture& image) {
    platform::terminal& t = platform::term();
    platform::terminalgraphics g = t.graphics();
    platform::pictureform form = platform::pictureformfor(g);
    platform::imagebox box = platform::placeimage(image.width, image.height, g, form);
    t.drawimage(platform::terminalimage(image, g, form, box));
    platform::waitgraphicskey();
    t.removeimage();
}

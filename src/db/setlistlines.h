// The lines of the emulator's list that no fact is read from, passed over
// before the XML parser sees them: most of the list's 270 MB are one-line
// elements (<dipvalue .../>, <device_ref .../>, <chip .../>, ...) whose
// contents are never kept. Only a line that is one whole tag of such a
// kind goes; anything else, however it is laid out, is handed on as it
// came, so the document the parser reads is the same but for elements it
// would have passed over.
#pragma once
#include <string>
#include <string_view>

class setlistlines {
public:
    // The bytes to parse of the next piece of the list (a line cut by the
    // piece's end waits for the next one); valid until the next call.
    std::string_view take(std::string_view piece);
    // What is left at the list's end.
    std::string_view rest();

private:
    bool passedover(std::string_view line);

    bool romseen = false;  // the set being read has shown a <rom> line
    std::string held;      // the start of a line the last piece cut
    bool passing = false;  // the rest of a line too long to hold goes on as it comes
    std::string kept;
};

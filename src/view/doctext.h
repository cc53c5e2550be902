// The text of a documentation entry as the screen shows it.
#pragma once
#include <string>
#include <string_view>
#include <vector>

// XML's character references and the five named entities (&amp; &lt; &gt;
// &quot; &apos;) as UTF-8; an unknown or broken reference stays as it is.
std::string decodeentities(std::string_view text);

// UTF-8 text in code page 437: each character the code page has becomes
// its byte, every other its nearest equivalent (an accented letter its
// plain letter, curly quotes straight ones, dashes '-', an ellipsis
// "..."), else '?'. Tabs and other control characters become blanks;
// bytes that are no UTF-8 stay (text already in the code page).
std::string nearestcp437(std::string_view text);

// The text's lines as the viewer shows them: carriage returns dropped, a
// line longer than 80 characters cut into lines of 80, empty lines at the
// start and the end left out.
std::vector<std::string> screenlines(std::string_view text);

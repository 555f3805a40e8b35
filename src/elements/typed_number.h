// Loads, slopes and heights typed into the element tool windows and change dialogs.
#pragma once

#include <string_view>

// The number a field's text holds: the whole text one decimal number (blanks around it allowed),
// else 0. The value is bounded to what the project file's seven-character fields keep whole
// (−999999 .. 9999999), so that a saved value reads back as it was entered.
double ReadTypedNumber(std::u16string_view text);

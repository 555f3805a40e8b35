// Texts of the plan (室名等): room names in a box between two grid points, vertical texts ('@'
// first) and the north arrow ('*' first, with its angle). EditTextAt and DrawTexts are declared
// with the other kinds' edit and drawing functions.
#pragma once

#include <string_view>

// The angle of a north arrow "*<angle>" in degrees, counter-clockwise from up: the integer at
// the start of what follows the '*', 0 when there is none.
int NorthArrowAngle(std::u16string_view text);

// The range of the numbers typed into the element tool windows and change dialogs, and what a
// refused number in a tool window does to the new element.
#pragma once

#include "editor/plan_view.h"
#include "platform/core/controls.h"
#include "platform/core/typed_number.h"

// What the project file's seven-character number fields keep ("%7.3f": loads, weights, slopes,
// heights, lengths and offsets), so that a saved value reads back as it was entered. A field
// takes every decimal the file keeps, so that it never refuses a number it showed, nor one digit
// of it changed; the file writes fewer decimals of a wider number, so that one is refused.
inline constexpr plat::FieldRange kSevenCharacterField{
    .lo = -999999.0, .hi = 9999999.0, .decimals = 3, .fileCharacters = 7};

// What a field that the form shows nothing in of its own stands for: whatever it holds is typed.
inline const plat::ShownNumber kNothingShown{};

// A new element takes its tool window's numbers: where the window (when it exists) refuses one,
// having told the user why, the element is not made and the plan view is redrawn. True then.
inline bool ToolWindowRefuses(plat::Form* window) {
  if (!window || plat::ValuesAccepted(*window)) return false;
  InvalidatePlanView();
  return true;
}

// The range of the numbers typed into the element tool windows and change dialogs, and what a
// refused number in a tool window does to the new element.
#pragma once

#include "editor/plan_view.h"
#include "platform/core/controls.h"
#include "platform/core/typed_number.h"

// What the project file's seven-character number fields keep whole (loads, weights, slopes,
// heights and wing lengths), so that a saved value reads back as it was entered. A field keeps
// the decimals it shows, since the windows show their numbers again and take what they show.
inline constexpr plat::FieldRange kSevenCharacterField{-999999.0, 9999999.0};
// A wall's lengths, which its windows show in centimetres but never take back from what they
// show: they keep the millimetres the file holds ("%7.3f").
inline constexpr plat::FieldRange kSevenCharacterMillimetres{kSevenCharacterField.lo,
                                                             kSevenCharacterField.hi, 3};

// The decimals a "%7.3f" field of the project file keeps: what a window shows of such a number
// beyond its own format's decimals.
inline constexpr int kSevenCharacterDecimals = 3;

// A new element takes its tool window's numbers: where the window (when it exists) refuses one,
// having told the user why, the element is not made and the plan view is redrawn. True then.
inline bool ToolWindowRefuses(plat::Form* window) {
  if (!window || plat::ValuesAccepted(*window)) return false;
  InvalidatePlanView();
  return true;
}

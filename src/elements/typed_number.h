// The range of the numbers typed into the element tool windows and change dialogs, and what a
// refused number in a tool window does to the new element.
#pragma once

#include "editor/plan_view.h"
#include "platform/core/controls.h"
#include "platform/core/typed_number.h"

// What the project file's seven-character number fields keep whole (loads, weights, slopes,
// heights and wing lengths), so that a saved value reads back as it was entered.
inline constexpr plat::FieldRange kSevenCharacterField{-999999.0, 9999999.0};

// A new element takes its tool window's numbers: where the window (when it exists) refuses one,
// having told the user why, the element is not made and the plan view is redrawn. True then.
inline bool ToolWindowRefuses(plat::Form* window) {
  if (!window || plat::ValuesAccepted(*window)) return false;
  InvalidatePlanView();
  return true;
}

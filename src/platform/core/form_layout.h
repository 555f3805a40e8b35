// Placing a control of a form at design time.
#pragma once

#include <string_view>

#include "platform/core/controls.h"

inline void Put(plat::Control& control, int left, int top, int width, int height,
                std::u16string_view caption = {}) {
  control.SetBounds(left, top, width, height);
  control.SetCaption(caption);
}

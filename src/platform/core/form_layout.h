// Placing the controls of a form at design time; the dialog frame and its ending buttons.
#pragma once

#include <string_view>

#include "platform/core/controls.h"

inline void Put(plat::Control& control, int left, int top, int width, int height,
                std::u16string_view caption = {}) {
  control.SetBounds(left, top, width, height);
  control.SetCaption(caption);
}

// A modal dialog at design time: its caption and client size, a fixed border, centred on the
// screen.
inline void FrameDialog(plat::Form& form, std::u16string_view caption, int width, int height) {
  form.SetCaption(caption);
  form.DesignAsDialog(width, height);
}

// The buttons that end a modal dialog: the default one (Enter) with its result, and キャンセル
// (Escape), which drops what was typed.
inline void PutDefaultButton(plat::Button& button, int left, int top, int width, int height,
                             std::u16string_view caption, int result = plat::kMrOk) {
  Put(button, left, top, width, height, caption);
  button.isDefault = true;
  button.modalResult = result;
}
inline void PutCancelButton(plat::Button& button, int left, int top, int width, int height) {
  Put(button, left, top, width, height, u"キャンセル");
  button.isCancel = true;
  button.modalResult = plat::kMrCancel;
  button.dropsTyping = true;
}

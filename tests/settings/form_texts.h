// What the controls of a form show, and typing into its edits, by the controls' names.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/core/controls.h"

namespace settingstest {

// An edit's text, any other control's caption.
inline std::u16string Shown(plat::Form& form, const char* name) {
  plat::Control* c = form.Find(name);
  if (auto* edit = dynamic_cast<plat::Edit*>(c)) return edit->Text();
  return c ? c->Caption() : u"(no control)";
}

// As the user types: no more than the edit's limit.
inline void Type(plat::Form& form, const char* name, std::u16string_view text) {
  auto* edit = dynamic_cast<plat::Edit*>(form.Find(name));
  ASSERT_NE(edit, nullptr) << name;
  edit->Type(text);
}

}  // namespace settingstest

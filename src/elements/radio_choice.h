// A row of radio buttons that stands for one number: the index of the checked one.
#pragma once

#include <initializer_list>

#include "platform/core/controls.h"

using RadioRow = std::initializer_list<plat::RadioButton*>;

// The index of the checked radio, or `none` when none is checked.
inline int CheckedIndex(RadioRow radios, int none) {
  int index = 0;
  for (const plat::RadioButton* radio : radios) {
    if (radio->Checked()) return index;
    ++index;
  }
  return none;
}

// Checks the radio of `index` (firing its click); an index outside the row checks none.
inline void CheckIndex(RadioRow radios, int index) {
  int i = 0;
  for (plat::RadioButton* radio : radios) {
    if (i++ == index) {
      radio->SetChecked(true);
      return;
    }
  }
}

// A row of radio buttons that stands for one number: the index of the checked one.
#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "platform/core/controls.h"

template <std::size_t N>
using RadioRow = std::array<plat::RadioButton*, N>;
using Radios = std::span<plat::RadioButton* const>;

// The index of the checked radio, or `none` when none is checked.
inline int CheckedIndex(Radios radios, int none) {
  for (std::size_t i = 0; i < radios.size(); ++i)
    if (radios[i]->Checked()) return static_cast<int>(i);
  return none;
}

// Checks the radio of `index` (firing its click); an index outside the row checks none.
inline void CheckIndex(Radios radios, int index) {
  if (index >= 0 && static_cast<std::size_t>(index) < radios.size()) radios[index]->SetChecked(true);
}

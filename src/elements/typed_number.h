// The range of the numbers typed into the element tool windows and change dialogs.
#pragma once

#include "platform/core/typed_number.h"

// What the project file's seven-character number fields keep whole (loads, weights, slopes,
// heights and wing lengths), so that a saved value reads back as it was entered.
inline constexpr plat::FieldRange kSevenCharacterField{-999999.0, 9999999.0};

// Sizes (heights, wing lengths, areas), loads and weights and the catalogue's strengths,
// stiffnesses and multipliers cannot be below zero. The forms refuse such a number, but a file
// may hold one: the program took them typed once. The document keeps what it read, so that the file changes only when the user
// saves; whatever computes, draws, shows or prints from such a value counts it as 0, the bound
// of what its field takes (a height of 0 is the storey height or the full height, as typed), and
// the user is told after a read which elements hold one, to mend them in their forms.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// A size, load, weight, strength, stiffness or multiplier as it counts: below zero, 0.
constexpr double CountedSize(double value) { return value > 0 ? value : 0; }

// Each value below zero that the document holds, as one line: where it lies (plan, storey and
// element with its grid points, a catalogue row or a setting), the field's name and the value as
// its file keeps it. The grid labels are those of the last labelling.
std::vector<std::u16string> ValuesBelowZero();

// The lines a notice lists before it counts the rest.
inline constexpr int kListedValuesBelowZero = 20;

// The notice of the values below zero: what they are, how they count and where to mend them, the
// first kListedValuesBelowZero lines and the count of the rest. Empty when there are none.
std::u16string ValuesBelowZeroNotice();
inline constexpr std::u16string_view kValuesBelowZeroCaption = u"読み込んだ値の確認";

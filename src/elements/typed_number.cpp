/*
 * Turns typed text into a number held within a fixed range; text that does not parse gives zero.
 */
#include "elements/typed_number.h"

#include <algorithm>

#include "platform/core/number.h"

namespace {

constexpr double kFieldMin = -999999.0;
constexpr double kFieldMax = 9999999.0;

}  // namespace

double ReadTypedNumber(std::u16string_view text) {
  double value = 0.0;
  if (!plat::ParseDouble(text, value)) return 0.0;
  return std::clamp(value, kFieldMin, kFieldMax);
}

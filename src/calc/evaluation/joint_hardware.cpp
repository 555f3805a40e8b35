#include "calc/evaluation/joint_hardware.h"

namespace {

constexpr double kPullOutBounds[kJointClasses - 1] = {0,    3.44, 5.29,  7.41,  8.47,
                                                      9.53, 14.82, 19.58, 24.87, 29.64};
// The N values' bounds lie just above the values of the hardware table, so that a value on one
// of them keeps the lower class.
constexpr double kNValueBounds[kJointClasses - 1] = {0.000001, 0.650001, 1.000001, 1.400001,
                                                     1.600001, 1.800001, 2.800001, 3.700001,
                                                     4.700001, 5.600001};

const double* BoundsOf(bool pullOutForce) { return pullOutForce ? kPullOutBounds : kNValueBounds; }

}  // namespace

int JointClassOf(double value, bool pullOutForce) {
  const double* bounds = BoundsOf(pullOutForce);
  int joint = 0;
  for (int i = 0; i < kJointClasses - 1; ++i) {
    if (value > bounds[i]) joint = i + 1;
  }
  return joint;
}

int JointHardwareOf(double value, bool pullOutForce) {
  const double* bounds = BoundsOf(pullOutForce);
  for (int rank = 0; rank < kJointClasses - 1; ++rank) {
    if (pullOutForce ? value <= bounds[rank] : value < bounds[rank]) return rank;
  }
  return kJointClasses - 1;
}

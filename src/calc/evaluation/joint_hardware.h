// The joint hardware a column's pull-out force (kN) or N value calls for: the eleven classes
// (い) to (ぬ) and (×), bounded by one table of each measure, which the plan, the hover text, the
// report figure and the N-value sheet all read.
#pragma once

inline constexpr int kJointClasses = 11;

// The number of class bounds the value exceeds: the class its colour shows.
int JointClassOf(double value, bool pullOutForce);

// The hardware the value calls for: the first class whose bound holds it, a pull-out force up to
// and including its bound, an N value strictly below it; (×) beyond the last.
int JointHardwareOf(double value, bool pullOutForce);

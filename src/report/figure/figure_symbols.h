// The vocabulary that the plan figure, the plan page's legend and the framing elevations share:
// brace colour classes and catalogue rows, the joint class of a column and its hardware mark,
// and catalogue symbols as text.
#pragma once

#include <string_view>

#include "calc/evaluation/joint_hardware.h"
#include "model/catalogue_tables.h"
#include "model/element_records.h"

extern const std::u16string_view gHardwareMarkTexts[kJointClasses];

// The colour class 0..10 of gBraceColours of a brace item 2..10 with its BraceEnd.
int BraceColourClass(int braceItem, int braceEnd);

// The gBraceElements row of a brace item with its end; `weak` tells a nailed or unsecured brace.
int BraceRowOf(int braceItem, int braceEnd, bool& weak);

// The hardware mark index of a column's values by the column hardware method, or −1 when the
// method gives no mark.
int HardwareMarkOf(double pullOutForce, double nValue, int hardwareMethod);

// The larger pull-out force and N value of a column, in the snow state when there is one.
struct ColumnJointValues {
  double pullOutForce;
  double nValue;
};
ColumnJointValues ColumnJointValuesOf(int plan, int storey, int column);

// The symbol or the name of a catalogue row, up to its terminator; empty for a row out of range.
std::u16string_view ElementSymbol(const WallElementRecord* table, int rows, int row);
std::u16string_view ElementName(const WallElementRecord* table, int rows, int row);

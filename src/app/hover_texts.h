// The status-bar line that describes the element under the pointer, from its record, the
// catalogue and the results of the last repaint; the current plan and storey.
#pragma once

#include <string>

#include "model/element_records.h"

// Whether both grid lines through (x, y) have a label. Labels exist only within the extents of
// the elements, and only from the first repaint on; a position without them is described by no
// text at all.
bool IsLabelledPoint(int x, int y);

std::u16string ColumnHoverText(int index);
std::u16string WallHoverText(int index);
std::u16string RoofFloorRectHoverText(const RoofFloorRectRecord& r);
std::u16string RoofFloorTriHoverText(const RoofFloorTriRecord& r);
std::u16string FloorSpecRectHoverText(const FloorSpecRectRecord& r);
std::u16string FloorSpecTriHoverText(const FloorSpecTriRecord& r);
std::u16string TextHoverText(const TextRecord& r);
std::u16string FreeLineHoverText(const FreeLineRecord& r);
std::u16string GableHoverText(const GableRecord& r);

// The grid mode: the cell `cell` (between lines cell - 1 and cell) of the edit sub-mode 0..3,
// and the line `line` of the delete-or-kind sub-mode in X (a line of constant X) or in Y; empty
// for lines without labels.
std::u16string GridBandHoverText(int editMode, int cell);
std::u16string GridLineHoverText(bool xLine, int line);

// The base-hardware class 0..10 of a column's pull-out value v: the number of the thresholds of
// the hardware method that v exceeds.
int BaseHardwareClass(double v, int hardwareMethod);

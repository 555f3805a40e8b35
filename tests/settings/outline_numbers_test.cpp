// Every number edit of the outline dialog shows its value in its own format, areas and heights
// to the thousandth ("%6.3f"), unit loads whole ("%4.0f"), and OK without a touch keeps each value
// as the project file keeps it.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "model/result_tables.h"
#include "outline_dialog_fixture.h"

namespace {

using testsupport::ToUtf8;

// What printf writes for the value with the format; the dialog's edits hold this text.
std::string Printed(const char* format, double value) {
  char text[32];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

struct Cell {
  OutlineNumber* number;
  double* value;
  const char* format;
};

// Distinct values on the format's last digit, so that a cell shown from a neighbour or with a
// decimal fewer shows: 12.345, 13.455, ... for areas and heights, 1234, 1245, ... for loads.
void Fill(const std::vector<Cell>& cells) {
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const bool whole = std::strcmp(cells[i].format, "%4.0f") == 0;
    *cells[i].value = whole ? 1234.0 + 11 * i : 12.345 + 1.11 * i;
  }
}

class OutlineNumbers : public OutlineDialogTest {
 protected:
  // Every number edit of the dialog with the setting it shows, once the dialog exists.
  std::vector<Cell> Cells(bool manualAreas) {
    std::vector<Cell> cells;
    TgaiyouDlg& d = *dialog;
    for (int row = 0; row < kLawAreaRows; ++row)
      for (int plan = 0; plan < kPlans; ++plan)
        cells.push_back({d.lawAreas[row][plan], &gLawAreas[row][plan], "%6.3f"});
    for (int plan = 0; plan < kPlans; ++plan)
      for (int floor = 0; floor < kFloors; ++floor)
        cells.push_back({d.storeyHeights[plan][floor], &gStoreyHeights[plan][floor], "%6.3f"});
    for (int part = 0; part < 6; ++part)
      for (int w = 0; w < 3; ++w)
        cells.push_back({d.unitLoads[part][w], &gUnitLoads[part][w], "%4.0f"});
    for (int plan = 0; plan < kPlans; ++plan) {
      for (int floor = 0; floor < kFloors; ++floor) {
        double* area = manualAreas ? &gManualFloorAreas[plan][floor] : &gFloorAreas01[plan][floor];
        cells.push_back({d.floorAreas[plan][floor][0], area, "%6.3f"});
        for (int region = 0; region < kRegions; ++region) {
          cells.push_back({d.floorAreas[plan][floor][region + 1],
                           manualAreas ? &gManualRegionAreas[region][plan][floor]
                                       : &gComputedRegionAreas[region][plan][floor],
                           "%6.3f"});
        }
      }
    }
    return cells;
  }
};

TEST_F(OutlineNumbers, EveryNumberShowsInItsFormatAndOkWithoutATouchKeepsIt) {
  for (bool manual : {true, false}) {
    SCOPED_TRACE(manual ? "areas entered by hand" : "computed areas");
    gManualFloorAreaFlag = manual ? 1 : 0;
    const std::vector<Cell> cells = Cells(manual);
    Fill(cells);
    std::vector<double> before;
    for (const Cell& c : cells) before.push_back(*c.value);
    Run([&cells](TgaiyouDlg& d) {
      for (const Cell& c : cells)
        EXPECT_EQ(ToUtf8(c.number->edit->Text()), Printed(c.format, *c.value))
            << ToUtf8(c.number->field);
      d.OKBtn.Click();
    });
    // Computed areas are stored as the areas entered by hand when OK confirms them; each value
    // as the file keeps it, which away from a half is the number its text shows.
    const std::vector<Cell> stored = Cells(true);
    for (std::size_t i = 0; i < cells.size(); ++i)
      EXPECT_EQ(*stored[i].value, std::stod(Printed(cells[i].format, before[i])))
          << ToUtf8(cells[i].number->field);
  }
  std::memset(gFloorAreas01, 0, sizeof gFloorAreas01);
  std::memset(gComputedRegionAreas, 0, sizeof gComputedRegionAreas);
}

// A few cells by their literal texts, right-aligned in their widths.
TEST_F(OutlineNumbers, ShortNumbersAreRightAligned) {
  gLawAreas[0][0] = 2.75, gStoreyHeights[1][2] = 0.045, gUnitLoads[5][1] = 45;
  gManualFloorAreaFlag = 1, gManualRegionAreas[3][2][1] = 123.455;
  Run([](TgaiyouDlg& d) {
    EXPECT_EQ(d.lawAreas[0][0]->edit->Text(), u" 2.750");
    EXPECT_EQ(d.storeyHeights[1][2]->edit->Text(), u" 0.045");
    EXPECT_EQ(d.unitLoads[5][1]->edit->Text(), u"  45");
    EXPECT_EQ(d.floorAreas[2][1][4]->edit->Text(), u"123.455");
    d.OKBtn.Click();
  });
  EXPECT_EQ(gStoreyHeights[1][2], 0.045);
  EXPECT_EQ(gManualRegionAreas[3][2][1], 123.455);
}

}  // namespace

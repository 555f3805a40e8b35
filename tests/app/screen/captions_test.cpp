// Every caption, label and text of every form fits its control in the program's fonts, and
// every form's client area holds its controls.
#include <string>
#include <vector>

#include "model/settings.h"
#include "platform/core/display_list.h"
#include "program_windows.h"

namespace {

using testsupport::Describe;
using testsupport::MisfitsOf;

void ExpectEverythingFits(const plat::Form& form) {
  for (const testsupport::Misfit& m : MisfitsOf(form)) ADD_FAILURE() << Describe(m);
}

TEST_F(ProgramWindows, EveryCaptionFitsItsControl) {
  ShowEveryForm(ExpectEverythingFits);
}

// The result panel names the balance check the outline chose, the four-division rule too.
TEST_F(ProgramWindows, TheResultPanelShowsTheFourDivisionRuleWhole) {
  const int saved = gBalanceMethod;
  gBalanceMethod = BalanceFourDivision;
  plat::RecordingCanvas canvas;
  mokuzaikiForm->Sheet.Paint(canvas);
  mokuzaikiForm->Sheet.AfterPaint();
  testsupport::ProcessEvents();
  EXPECT_EQ(mokuzaikiForm->FloorControlsOf(0).eccentricityCaption.Caption(), u"４分割法");
  ExpectEverythingFits(*mokuzaikiForm);
  gBalanceMethod = saved;
}

}  // namespace

/*
 * Copies the finished texts and colours of gResultPanel into the main window's labels, without
 * calculating or formatting anything itself.
 */
#include "app/result_panel_view.h"

#include "app/mokuzaiki2012MAIN.h"
#include "calc/evaluation/result_panel.h"

namespace {

// Takes a Control because Pkoumen is a Panel while the other targets are Labels.
void Show(plat::Control& label, const PanelText& t) {
  label.SetCaption(t.text);
  label.SetFontColor(t.fontColor);
}

}  // namespace

void ShowResultPanel(TmokuzaikiForm& form) {
  const ResultPanel& panel = gResultPanel;
  // Before an evaluation every label keeps what it shows.
  if (!panel.evaluated) return;
  for (int f = 0; f < kFloors; ++f) {
    // The struct holds references, so writing through this copy changes the form's own labels.
    const TmokuzaikiForm::FloorControls c = form.FloorControlsOf(f);
    Show(c.eccentricityX, panel.eccentricityX[f]);
    Show(c.eccentricityY, panel.eccentricityY[f]);
    Show(c.scoreX, panel.scoreX[f]);
    Show(c.scoreY, panel.scoreY[f]);
    c.eccentricityCaption.SetCaption(panel.eccentricityCaption[f]);
    c.sufficiencyX.SetCaption(panel.sufficiencyX[f]);
    c.sufficiencyY.SetCaption(panel.sufficiencyY[f]);
  }
  // Label numbers run two ahead of the index: f = 0 writes Lqflag2. A larger kFloors would leave
  // null entries here.
  plat::Label* floorStoreys[kFloors] = {&form.Lqflag2, &form.Lqflag3, &form.Lqflag4};
  for (int f = 0; f < kFloors; ++f) {
    Show(*floorStoreys[f], panel.floorStoreys[f]);
    floorStoreys[f]->SetBackColor(panel.floorStoreyColour[f]);
  }
  Show(form.Lqflag, panel.floorCheck);
  Show(form.Pkoumen, panel.diaphragm);
  form.Lshibunok.SetCaption(panel.fourDivision);
  form.Lhashiracho.SetCaption(panel.columnRatio);
  form.Lkabecho.SetCaption(panel.wallRatio);
  form.Lkabewariai.SetCaption(panel.partitionRatio);
  Show(form.Lnflag, panel.axialForce);
}

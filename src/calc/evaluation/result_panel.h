// The evaluation step of every repaint and the result panel it fills: what the main window's
// groups 計算結果, 壁量計算 and 備考 show of the current plan, as texts and colours. The main
// window copies the panel into its labels after the calculation.
#pragma once

#include <string>
#include <string_view>

#include "model/plan_tables.h"
#include "platform/core/canvas.h"

// A label's text and font colour.
struct PanelText {
  std::u16string text;
  plat::Color fontColor = 0x000000;
};

struct ResultPanel {
  bool evaluated = false;  // false until the first evaluation: the labels keep their captions
  PanelText eccentricityX[kFloors], eccentricityY[kFloors];  // L1henx ..
  PanelText scoreX[kFloors], scoreY[kFloors];                // L1hyox ..
  std::u16string_view eccentricityCaption[kFloors];          // Label4, Label12, Label19
  PanelText floorCheck;                                      // Lqflag
  PanelText floorStoreys[kFloors];                           // Lqflag2 .. Lqflag4
  plat::Color floorStoreyColour[kFloors] = {};               // their background
  PanelText diaphragm;                                       // Pkoumen
  std::u16string sufficiencyX[kFloors], sufficiencyY[kFloors];  // Ljuusokux1 ..
  std::u16string_view fourDivision;                          // Lshibunok
  std::u16string columnRatio, wallRatio, partitionRatio;     // Lhashiracho, Lkabecho, Lkabewariai
  PanelText axialForce;                                      // Lnflag, of the column check
};
extern ResultPanel gResultPanel;

// The band (EccentricityRank) of an eccentricity ratio. A ratio that is not a number ranks high.
int RankEccentricity(double e);

// The background of a label that shows nothing: the button face.
constexpr plat::Color kButtonFaceColour = 0xF0F0F0;

// What the outline dialog's controls do while it is open: the enabling by method, foundation form,
// balcony and exposed frame, the city edition against three storeys, the snow depth, the manual
// floor areas, and the dialog's paint with its two derived class labels. Only OK stores settings.
#pragma once

class TgaiyouDlg;

void ConnectOutlineRules(TgaiyouDlg& d);

// Fills the 45 floor-area edits with the hand-entered areas or with the computed ones.
void ShowFloorAreas(TgaiyouDlg& d, bool manual);

// The classes the dialog's labels show: the foundation class of a form, cracks and tie (the
// national mode's rule, or the other modes' where plain concrete is 基礎Ⅱ whatever its cracks),
// and the floor class of a flooring, braces and void. A choice without selection counts as -1.
int FoundationClassLabel(int form, int cracks, int tie, bool national);
int FloorClassLabel(int flooring, int braces, int largeVoid);

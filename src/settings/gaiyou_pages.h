// The pages of the outline dialog: every group, radio, check box, edit and label in its place,
// and the tables that tie the controls to the settings.
#pragma once

class TgaiyouDlg;

void BuildOutlinePages(TgaiyouDlg& d);

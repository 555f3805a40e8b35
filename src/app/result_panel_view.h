// Puts the evaluation's result panel into the labels of the main window's groups 計算結果,
// 壁量計算 and 備考.
#pragma once

class TmokuzaikiForm;

void ShowResultPanel(TmokuzaikiForm& form);

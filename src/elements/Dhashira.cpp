#include "elements/Dhashira.h"

#include "model/element_records.h"

TDhashiraDlg* DhashiraDlg = nullptr;
int gNewColumn[6] = {ColumnPost, HardwareUnder3kN, CornerAuto, SpeciesSugi, 0, 0};

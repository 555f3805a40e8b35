#include "elements/Dyuka.h"

TDyukaDlg* DyukaDlg = nullptr;
int gNewRoofFloorType = 0;

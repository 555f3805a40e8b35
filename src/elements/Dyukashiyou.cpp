#include "elements/Dyukashiyou.h"

TDyukashiyouDlg* DyukashiyouDlg = nullptr;
int gNewFloorSpec = 12;
int gNewHorizontalBrace = 0;

#include "elements/Dsen.h"

TDsenDlg* DsenDlg = nullptr;
int gNewLineStyle = 0;
int gNewLineColor = 0;

#include "report/Dprint.h"

TDprintDlg* DprintDlg = nullptr;

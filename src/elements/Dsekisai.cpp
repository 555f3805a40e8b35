#include "elements/Dsekisai.h"

TDsekisaiDlg* DsekisaiDlg = nullptr;

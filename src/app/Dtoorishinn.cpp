#include "app/Dtoorishinn.h"

TDtoorishinnDlg* DtoorishinnDlg = nullptr;

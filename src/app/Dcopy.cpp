#include "app/Dcopy.h"

TDcopyDlg* DcopyDlg = nullptr;

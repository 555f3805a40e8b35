#include "elements/DkabeChange.h"

TDkabeChangeDlg* DkabeChangeDlg = nullptr;

#include "elements/Dyagiri.h"

TDyagiriDlg* DyagiriDlg = nullptr;

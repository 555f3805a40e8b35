#include "app/Dmodule.h"

TDmoduleDlg* DmoduleDlg = nullptr;

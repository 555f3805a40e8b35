#include "settings/Dshuukei.h"

TShuukeiDlg* ShuukeiDlg = nullptr;

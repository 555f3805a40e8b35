#include "elements/Dsenoff.h"

TDsenoffDlg* DsenoffDlg = nullptr;

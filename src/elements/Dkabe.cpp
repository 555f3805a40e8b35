#include "elements/Dkabe.h"

TDkabeDlg* DkabeDlg = nullptr;

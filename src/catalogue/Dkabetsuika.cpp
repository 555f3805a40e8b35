#include "catalogue/Dkabetsuika.h"

TDkabetsuikaDlg* DkabetsuikaDlg = nullptr;

#include "elements/Dtsuika.h"

TDtsuikaDlg* DtsuikaDlg = nullptr;

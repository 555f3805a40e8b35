#include "settings/Drekkado.h"

TDrekkadoDlg* DrekkadoDlg = nullptr;

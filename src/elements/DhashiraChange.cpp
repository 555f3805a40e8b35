#include "elements/DhashiraChange.h"

ThashiraChangeDlg* hashiraChangeDlg = nullptr;

#include "elements/Dkiso.h"

TDkisoDlg* DkisoDlg = nullptr;
int gNewFoundationType = 1;

#include "app/axis.h"

TaxisDlg* axisDlg = nullptr;

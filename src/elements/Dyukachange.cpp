#include "elements/Dyukachange.h"

TDyukachangeDlg* DyukachangeDlg = nullptr;

#include "elements/Dmojichange.h"

TDmojiChangeDlg* DmojiChangeDlg = nullptr;

#include "elements/Dmoji.h"

TDmojiDlg* DmojiDlg = nullptr;

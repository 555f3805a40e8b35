// The answer most tests give the outline dialog that opening a document shows: OK, as it stands.
#pragma once

#include "platform/core/controls.h"
#include "settings/gaiyou.h"

namespace testsupport {

inline void ConfirmOutline(plat::Form& form) { static_cast<TgaiyouDlg&>(form).OKBtn.Click(); }

}  // namespace testsupport

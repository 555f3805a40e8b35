#include "platform/core/dialogs.h"

#include <cstdio>
#include <string>

#include "platform/core/controls.h"
#include "platform/core/cp932.h"

namespace plat {

namespace {

CancellingDialogs gNoDialogs;
DialogBackend* gBackend = nullptr;

}  // namespace

int DismissedAnswer(int flags) {
  switch (flags & 0x0F) {
    case kMbOk: return kIdOk;
    case kMbYesNo: return kIdNo;
    default: return kIdCancel;
  }
}

int CancellingDialogs::MessageBox(std::u16string_view text, std::u16string_view caption, int flags) {
  if (!quiet_) std::fprintf(stderr, "[%s] %s\n", Utf16ToUtf8(caption).c_str(), Utf16ToUtf8(text).c_str());
  return DismissedAnswer(flags);
}

int CancellingDialogs::ShowModal(Form&) { return kMrCancel; }

void SetDialogBackend(DialogBackend* backend) { gBackend = backend; }

DialogBackend& Dialogs() { return gBackend ? *gBackend : gNoDialogs; }

int ShowMessage(std::u16string_view text, std::u16string_view caption, int flags) {
  return Dialogs().MessageBox(text, caption, flags);
}

}  // namespace plat

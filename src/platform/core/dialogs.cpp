#include "platform/core/dialogs.h"

#include <cstdio>
#include <string>

#include "platform/core/controls.h"
#include "platform/core/cp932.h"

namespace plat {

namespace {

CancellingDialogs gNoDialogs;
DialogBackend* gBackend = nullptr;
int gOpenBoxes = 0;
std::vector<std::function<void()>> gWaiting;  // for the open boxes to be answered

// Counts a box as open for its lifetime, however its answer comes.
struct OpenBox {
  OpenBox() { ++gOpenBoxes; }
  ~OpenBox() { --gOpenBoxes; }
  OpenBox(const OpenBox&) = delete;
  OpenBox& operator=(const OpenBox&) = delete;
};

// What waited for the boxes, in the order it came; a box one of them shows makes the rest wait
// for its answer in turn.
void RunWaiting() {
  while (gOpenBoxes == 0 && !gWaiting.empty()) {
    std::function<void()> action = std::move(gWaiting.front());
    gWaiting.erase(gWaiting.begin());
    action();
  }
}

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
  int answer;
  {
    OpenBox open;
    answer = Dialogs().MessageBox(text, caption, flags);
  }
  RunWaiting();
  return answer;
}

bool MessageBoxOpen() { return gOpenBoxes > 0; }

void WhenNoMessageBox(std::function<void()> action) {
  gWaiting.push_back(std::move(action));
  RunWaiting();
}

}  // namespace plat

#include "editor/notices.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/dialogs.h"

namespace {

struct Notice {
  std::u16string text;
  std::u16string caption;
  int flags = 0;
  bool operator==(const Notice&) const = default;
};

std::vector<Notice>& Pending() {
  static std::vector<Notice> pending;
  return pending;
}

}  // namespace

void RaiseNotice(std::u16string_view text, std::u16string_view caption, int flags) {
  Notice notice{std::u16string(text), std::u16string(caption), flags};
  if (std::ranges::find(Pending(), notice) == Pending().end()) Pending().push_back(std::move(notice));
}

void ShowPendingNotices() {
  // A paint inside an open box's modal loop leaves the notices for that box's answer, so that
  // one box never comes over another.
  static bool waitingForBox = false;
  if (plat::MessageBoxOpen()) {
    if (!waitingForBox) {
      waitingForBox = true;
      plat::WhenNoMessageBox([] {
        waitingForBox = false;
        ShowPendingNotices();
      });
    }
    return;
  }
  while (!Pending().empty()) {
    const Notice notice = Pending().front();
    Pending().erase(Pending().begin());
    plat::ShowMessage(notice.text, notice.caption, notice.flags);
  }
}

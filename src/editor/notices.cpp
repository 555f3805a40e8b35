/*
 * Holds notices in one function-local list, which RaiseNotice fills and ShowPendingNotices takes
 * over whole before opening the first box.
 */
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
  std::vector<Notice> due;
  // Emptied before any box opens, so a notice raised meanwhile goes into the fresh list and cannot
  // disturb the loop.
  due.swap(Pending());
  for (const Notice& notice : due) plat::ShowMessage(notice.text, notice.caption, notice.flags);
}

// Notices that come up while the plan view paints. A message box must not open inside painting,
// so they wait here and the main window shows them once the paint has finished.
#pragma once

#include <string_view>

// Queues an information box; a notice already waiting with the same text, caption and flags is
// not queued a second time.
void RaiseNotice(std::u16string_view text, std::u16string_view caption, int flags);

// Shows every waiting notice in the order raised and empties the queue. A notice raised while
// one of them is open waits for the next call.
void ShowPendingNotices();

// Large pages for the test process's own tables.
#pragma once

namespace testsupport {

// Under the leak checker, asks the kernel to back the executable's writable data with 2 MB pages
// where it can. The checker reads every page of the globals at exit looking for pointers, and the
// result and plan tables are tens of megabytes of mostly untouched zeros: on 4 KB pages that read
// is one page fault each, the larger part of a short test's run. Elsewhere it does nothing.
void BackGlobalsWithLargePages();

}  // namespace testsupport

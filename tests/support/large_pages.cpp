#include "support/large_pages.h"

#include <link.h>
#include <sys/mman.h>

#include <cstdint>

#if defined(__SANITIZE_ADDRESS__)
#define MOKU_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MOKU_LEAK_CHECKED 1
#endif
#endif

namespace testsupport {

#ifdef MOKU_LEAK_CHECKED
namespace {

constexpr std::uintptr_t kLargePage = std::uintptr_t{2} << 20;

// The first object listed is the executable; the libraries' data is theirs to keep.
int AdviseExecutable(dl_phdr_info* info, std::size_t, void*) {
  for (int i = 0; i < info->dlpi_phnum; ++i) {
    const ElfW(Phdr)& segment = info->dlpi_phdr[i];
    if (segment.p_type != PT_LOAD || !(segment.p_flags & PF_W)) continue;
    const std::uintptr_t start = info->dlpi_addr + segment.p_vaddr;
    const std::uintptr_t begin = (start + kLargePage - 1) & ~(kLargePage - 1);
    const std::uintptr_t end = (start + segment.p_memsz) & ~(kLargePage - 1);
    // Refused where the kernel has no large pages: the run is only slower.
    if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
  }
  return 1;
}

}  // namespace

void BackGlobalsWithLargePages() { dl_iterate_phdr(AdviseExecutable, nullptr); }
#else
void BackGlobalsWithLargePages() {}
#endif

}  // namespace testsupport

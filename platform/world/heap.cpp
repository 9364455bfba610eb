#include "platform/world/heap.h"

#include <climits>
#include <cstdlib>

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace orvane {

void PreferHugePagesForHeap() {
    // Address space only: memory is taken as it is touched.
    constexpr int kReservedBytes = 1536 << 20;
    constexpr int kLargestHeapBlock = 32 << 20;
    constexpr int kMoreThanTheHeapHolds = 4 << 20;

    mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
    mallopt(M_TRIM_THRESHOLD, INT_MAX);
    mallopt(M_TOP_PAD, kReservedBytes);
    char* const start = static_cast<char*>(sbrk(0));
    void* volatile growth = std::malloc(kMoreThanTheHeapHolds);
    madvise(start, static_cast<char*>(sbrk(0)) - start, MADV_HUGEPAGE);
    std::free(growth);
    // Should the system have refused so much, later requests must not ask for it again.
    mallopt(M_TOP_PAD, kLargestHeapBlock);
}

}  // namespace orvane

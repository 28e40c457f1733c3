/*
 * Rounds a block inward to whole pages and passes that span to madvise, either for a given block
 * or for one taken from malloc and freed again.
 */
#include "HugePages.h"

#include <cstdint>
#include <cstdlib>
#include <sys/mman.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr std::size_t kHugePage = std::size_t(2) << 20;

} // namespace

void AdviseHugePages(void* data, std::size_t size) {
    if (size < kHugePage)
        return;
    static const std::uintptr_t page = std::uintptr_t(::sysconf(_SC_PAGESIZE));
    // Start rounds up and end rounds down, so only pages wholly inside the block are advised: with
    // 4096-byte pages, data at 5000 gives start 8192.
    const std::uintptr_t start = (std::uintptr_t(data) + page - 1) / page * page;
    const std::uintptr_t end = (std::uintptr_t(data) + size) / page * page;
    if (end > start)
        ::madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
}

void AdviseHugePagesForNextBlock(std::size_t size) {
    if (size < kHugePage)
        return;
    if (void* block = std::malloc(size)) {
        AdviseHugePages(block, size);
        std::free(block);
    }
}

} // namespace platform

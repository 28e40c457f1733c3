#pragma once

#include <cstddef>

namespace platform {

// Every comparison of large texts builds and frees buffers of several
// megabytes. By default the C library hands such buffers back to the system
// and takes fresh pages for the next comparison, and faulting those pages in
// can cost more than the comparison itself. Called once at start, before
// anything large is allocated, this keeps freed memory for reuse.
void KeepFreedMemoryForReuse();

// Asks for huge pages for the large buffer of `size` bytes at `data`: filled
// for the first time, it then costs one page fault for every 2 MB instead
// of one for every 4 KB. Smaller buffers are left as they are.
void AdviseHugePages(void* data, std::size_t size);

} // namespace platform

#pragma once

// Every comparison of large texts builds and frees buffers of several
// megabytes. By default the C library hands such buffers back to the system
// and takes fresh pages for the next comparison, and faulting those pages in
// can cost more than the comparison itself. Called once at start, before
// anything large is allocated, this keeps freed memory for reuse.
void KeepFreedMemoryForReuse();

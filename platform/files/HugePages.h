#pragma once

#include <cstddef>

namespace platform {

// Large texts fill buffers of many megabytes that are touched for the first
// time as they fill, and each page touched first costs a fault; in huge
// pages (2 MB) such a buffer costs one fault where it cost 512. Where the
// system gives huge pages only to memory that asks for them (the usual
// desktop setting), the C library asks for none unless told so before the
// program starts; these ask for them where the program knows a large block.
// Nothing happens for a block smaller than a huge page, nor where the
// system gives no huge pages.

// Asks for huge pages for the whole pages of `size` bytes at `data`, a block
// not touched yet.
void AdviseHugePages(void* data, std::size_t size);

// The same for the block of about `size` bytes that the C library hands out
// next, to code that allocates its own (the editor component): a block of
// that size is taken, advised and given back, and the C library, where it
// keeps freed memory for reuse (as the program tells it to at start), hands
// the same pages out next. A block larger than what the C library keeps in
// its heap is mapped afresh each time, and gets no huge pages this way.
void AdviseHugePagesForNextBlock(std::size_t size);

} // namespace platform

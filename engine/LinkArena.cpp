/*
 * Reference-counted records of line pairs, each linked to the record before it; freed records form
 * a free list through their previous field and are reused before the vector grows.
 */
#include "LinkArena.h"

namespace ZemloDiff {

int32_t LinkArena::make(int32_t previous, int32_t aLine, int32_t bLine) {
    if (previous != none) {
        ++links[previous].references;
    }
    const Link link{previous, aLine, bLine, 1};
    if (freeList == none) {
        links.push_back(link);
        return static_cast<int32_t>(links.size() - 1);
    }
    const int32_t record = freeList;
    freeList = links[record].previous;
    links[record] = link;
    return record;
}

void LinkArena::release(int32_t record) {
    // Freeing a record drops its hold on its predecessor, so the walk goes on back while counts
    // reach zero.
    while (record != none && --links[record].references == 0) {
        const int32_t previous = links[record].previous;
        links[record].previous = freeList;
        freeList = record;
        record = previous;
    }
}

} // namespace ZemloDiff

#pragma once

#include <cstdint>
#include <vector>

namespace reference {

// The back-link records of the threshold search. A record names one pair of
// lines and the record of the chain that it extends. Records are counted: one
// that neither the chain table nor a later record refers to returns to a free
// list, so the arena grows with the live chains, not with the pairs tried.
class LinkArena {
public:
    static constexpr int32_t none = -1;

    struct Link {
        int32_t previous; // record of the chain one shorter, or none
        int32_t aLine;
        int32_t bLine;
        uint32_t references;
    };

    // A new record with one reference, owned by the caller; it takes a
    // reference on `previous`.
    int32_t make(int32_t previous, int32_t aLine, int32_t bLine) {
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

    // Drops one reference; a record left without any is freed, and so on down
    // its chain.
    void release(int32_t record) {
        while (record != none && --links[record].references == 0) {
            const int32_t previous = links[record].previous;
            links[record].previous = freeList;
            freeList = record;
            record = previous;
        }
    }

    const Link& operator[](int32_t record) const { return links[record]; }

private:
    std::vector<Link> links;
    int32_t freeList = none; // free records, chained through `previous`
};

} // namespace reference

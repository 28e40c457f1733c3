#pragma once

#include "TextHash.h"

#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <vector>

namespace ZemloDiff {

// Gives every distinct text among the lines of b an id, counting up from 0 in
// order of first appearance, and finds the ids of other lines' texts. Texts
// compare exactly, unit for unit (letter case, NUL units and malformed
// sequences included). The table refers to b's lines, which must outlive it.
// The slot of a line a few places ahead is fetched while the current one is
// probed.
template <class Line> class LineInterner {
public:
    using Text = std::basic_string_view<typename Line::value_type>;
    static constexpr int32_t absent = -1;

    // ids[j] = the id of the text of b[j].
    LineInterner(std::span<const Line> b, int32_t* ids)
        : b(b), table(b.size() + b.size() / 2 + 1, Slot{0, absent}) {
        forEachProbe(b, [&](size_t j, Text text, uint64_t hash) {
            size_t s = indexOf(hash);
            for (; table[s].line != absent; s = next(s)) {
                if (table[s].tag == tagOf(hash) && same(Text(b[table[s].line]), text)) {
                    ids[j] = ids[table[s].line];
                    return;
                }
            }
            ids[j] = texts++;
            table[s] = Slot{tagOf(hash), static_cast<int32_t>(j)};
        });
        bIds = ids;
    }

    // ids[i] = the id of the text of lines[i], or `absent` when no line of b
    // holds it.
    void find(std::span<const Line> lines, int32_t* ids) const {
        forEachProbe(lines, [&](size_t i, Text text, uint64_t hash) {
            ids[i] = absent;
            for (size_t s = indexOf(hash); table[s].line != absent; s = next(s)) {
                if (table[s].tag == tagOf(hash) && same(Text(b[table[s].line]), text)) {
                    ids[i] = bIds[table[s].line];
                    return;
                }
            }
        });
    }

    int32_t size() const { return texts; }

private:
    struct Slot {
        uint32_t tag; // high half of the hash
        int32_t line; // the first line of b with the text
    };

    std::span<const Line> b;
    const int32_t* bIds = nullptr;
    std::vector<Slot> table; // open addressing, linear probing, at most two thirds full
    int32_t texts = 0;

    static constexpr size_t ahead = 8;

    static uint64_t hashOf(Text text) {
        return TextHash::of(text.data(), text.size() * sizeof(typename Text::value_type));
    }

    static uint32_t tagOf(uint64_t hash) { return static_cast<uint32_t>(hash >> 32); }

    // The low half of the hash scaled onto the table.
    size_t indexOf(uint64_t hash) const {
        return static_cast<size_t>(((hash & 0xFFFFFFFFu) * table.size()) >> 32);
    }

    size_t next(size_t s) const { return s + 1 == table.size() ? 0 : s + 1; }

    static bool same(Text x, Text y) {
        return x.size() == y.size() &&
               (x.empty() ||
                std::memcmp(x.data(), y.data(), x.size() * sizeof(typename Text::value_type)) == 0);
    }

    // Calls probe(i, text, hash) for every line in order, hashing `ahead`
    // lines in advance and prefetching their table.
    template <class Probe> void forEachProbe(std::span<const Line> lines, Probe probe) const {
        uint64_t hashes[ahead];
        const size_t n = lines.size();
        for (size_t i = 0; i < n && i < ahead; ++i) {
            hashes[i] = hashOf(Text(lines[i]));
            __builtin_prefetch(&table[indexOf(hashes[i])]);
        }
        for (size_t i = 0; i < n; ++i) {
            const uint64_t hash = hashes[i % ahead];
            if (i + ahead < n) {
                hashes[i % ahead] = hashOf(Text(lines[i + ahead]));
                __builtin_prefetch(&table[indexOf(hashes[i % ahead])]);
            }
            probe(i, Text(lines[i]), hash);
        }
    }
};

} // namespace ZemloDiff

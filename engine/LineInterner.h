#pragma once

#include "TextHash.h"

#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace ZemloDiff {

// Gives every distinct line text a small integer id, counting up from 0. Texts
// compare exactly, unit for unit (letter case, NUL units and malformed
// sequences included). The interner keeps views into the caller's lines: they
// must outlive it.
template <class Char>
class LineInterner {
public:
    using Text = std::basic_string_view<Char>;
    static constexpr int32_t absent = -1;

    explicit LineInterner(size_t expectedTexts) {
        size_t capacity = 16;
        while (capacity < expectedTexts * 2) {
            capacity *= 2;
        }
        slots.assign(capacity, Slot{0, absent});
        texts.reserve(expectedTexts);
    }

    // The id of the text, a new one when the text is new.
    int32_t add(Text text) {
        const uint64_t hash = hashOf(text);
        size_t i = hash & (slots.size() - 1);
        while (slots[i].id != absent) {
            if (slots[i].hash == hash && same(texts[slots[i].id], text)) {
                return slots[i].id;
            }
            i = (i + 1) & (slots.size() - 1);
        }
        const auto id = static_cast<int32_t>(texts.size());
        texts.push_back(text);
        slots[i] = Slot{hash, id};
        if (texts.size() * 2 > slots.size()) {
            grow();
        }
        return id;
    }

    // The id of the text, or `absent` when it was never added.
    int32_t find(Text text) const {
        const uint64_t hash = hashOf(text);
        size_t i = hash & (slots.size() - 1);
        while (slots[i].id != absent) {
            if (slots[i].hash == hash && same(texts[slots[i].id], text)) {
                return slots[i].id;
            }
            i = (i + 1) & (slots.size() - 1);
        }
        return absent;
    }

    int32_t size() const { return static_cast<int32_t>(texts.size()); }

private:
    struct Slot {
        uint64_t hash;
        int32_t id;
    };

    std::vector<Slot> slots; // open addressing, linear probing, at most half full
    std::vector<Text> texts; // by id

    static uint64_t hashOf(Text text) {
        return TextHash::of(text.data(), text.size() * sizeof(Char));
    }

    static bool same(Text x, Text y) {
        return x.size() == y.size() &&
               (x.empty() || std::memcmp(x.data(), y.data(), x.size() * sizeof(Char)) == 0);
    }

    void grow() {
        std::vector<Slot> old(slots.size() * 2, Slot{0, absent});
        old.swap(slots);
        for (const Slot& slot : old) {
            if (slot.id == absent) {
                continue;
            }
            size_t i = slot.hash & (slots.size() - 1);
            while (slots[i].id != absent) {
                i = (i + 1) & (slots.size() - 1);
            }
            slots[i] = slot;
        }
    }
};

} // namespace ZemloDiff

#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace ZemloDiff {

// A fast 64-bit hash of a byte range, eight bytes at a time. Equal texts hash
// alike; the interning compares the texts themselves, so collisions only cost time.
class TextHash {
public:
    static uint64_t of(const void* data, size_t bytes) {
        const auto* p = static_cast<const unsigned char*>(data);
        uint64_t h = seed ^ (bytes * k1);
        while (bytes >= 16) {
            h = mix(load(p) ^ k1, load(p + 8) ^ h);
            p += 16;
            bytes -= 16;
        }
        if (bytes >= 8) {
            h = mix(load(p) ^ k2, h ^ k3);
            p += 8;
            bytes -= 8;
        }
        if (bytes > 0) {
            uint64_t tail = 0;
            std::memcpy(&tail, p, bytes);
            h = mix(tail ^ k3, h ^ k2);
        }
        return mix(h ^ k1, k2);
    }

private:
    static constexpr uint64_t seed = 0x9E3779B97F4A7C15ull;
    static constexpr uint64_t k1 = 0xA0761D6478BD642Full;
    static constexpr uint64_t k2 = 0xE7037ED1A0B428DBull;
    static constexpr uint64_t k3 = 0x8EBC6AF09C88C6E3ull;

    static uint64_t load(const unsigned char* p) {
        uint64_t v;
        std::memcpy(&v, p, sizeof v);
        return v;
    }

    // High and low halves of the full 128-bit product, folded together.
    static uint64_t mix(uint64_t a, uint64_t b) {
        __extension__ using Wide = unsigned __int128;
        const Wide r = static_cast<Wide>(a) * b;
        return static_cast<uint64_t>(r) ^ static_cast<uint64_t>(r >> 64);
    }
};

} // namespace ZemloDiff

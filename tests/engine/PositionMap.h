#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace reference {

// For every text id, the positions at which the lines of b hold that text, in
// ascending order. All lists share one array.
class PositionMap {
public:
    PositionMap(std::span<const int32_t> bIds, int32_t textCount)
        : first(static_cast<size_t>(textCount) + 1, 0), positions(bIds.size()) {
        for (int32_t id : bIds) {
            ++first[id + 1];
        }
        for (int32_t id = 0; id < textCount; ++id) {
            first[id + 1] += first[id];
        }
        std::vector<int32_t> next(first.begin(), first.end() - 1);
        for (size_t i = 0; i < bIds.size(); ++i) {
            positions[next[bIds[i]]++] = static_cast<int32_t>(i);
        }
    }

    std::span<const int32_t> positionsOf(int32_t id) const {
        return {positions.data() + first[id], positions.data() + first[id + 1]};
    }

private:
    std::vector<int32_t> first; // textCount + 1 offsets into positions
    std::vector<int32_t> positions;
};

} // namespace reference

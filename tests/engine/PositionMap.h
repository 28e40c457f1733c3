#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace ZemloDiff {

// For every text id, the positions at which the lines of b hold that text, in
// ascending order. All lists share one array.
class PositionMap {
public:
    PositionMap(std::span<const int32_t> bIds, int32_t textCount);

    std::span<const int32_t> positionsOf(int32_t id) const {
        return {positions.data() + first[id], positions.data() + first[id + 1]};
    }

private:
    std::vector<int32_t> first; // textCount + 1 offsets into positions
    std::vector<int32_t> positions;
};

} // namespace ZemloDiff

#pragma once

#include <cstdint>
#include <memory>

namespace Corvane::Tallyrun::Generators::Legacy {

// One cell of the legacy generator's field. Y counts rows from the bottom:
// 0 is the last row in reading order.
struct Point {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    // 0 while empty.
    std::int32_t Number = 0;
    // Set while the point is being made the first cell of a pair.
    bool Paired = false;
};

using PointPtr = std::shared_ptr<Point>;

} // namespace Corvane::Tallyrun::Generators::Legacy

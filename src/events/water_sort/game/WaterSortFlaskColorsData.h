#pragma once

#include <cstdint>
#include <vector>

namespace Corvane::Tallyrun::Events::WaterSort {

// A level's colour palette: colour id i is Colors[i] (0xRRGGBBAA). The checks
// need only how many colours there are.
struct WaterSortFlaskColorsData {
    std::vector<std::uint32_t> Colors;

    std::size_t ColorsCount() const { return Colors.size(); }
};

} // namespace Corvane::Tallyrun::Events::WaterSort

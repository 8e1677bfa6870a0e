#pragma once

#include <cstdint>
#include <vector>

namespace Corvane::Tallyrun::Events::WaterSort::FragmentsSlicer {

// An amount as the pieces that fly in one by one: at most `fragmentsLimit`
// pieces (0 counts as 1), equal but for the last, which takes the
// remainder; an amount no larger than the limit flies as pieces of 1.
std::vector<std::uint32_t> GetFragments(std::uint32_t totalAmount, std::uint32_t fragmentsLimit);

} // namespace Corvane::Tallyrun::Events::WaterSort::FragmentsSlicer

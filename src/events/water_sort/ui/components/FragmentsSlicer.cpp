/*
 * Splits an amount into a bounded number of whole pieces whose sum is the amount.
 */
#include "events/water_sort/ui/components/FragmentsSlicer.h"

#include <algorithm>

namespace Corvane::Tallyrun::Events::WaterSort::FragmentsSlicer {

std::vector<std::uint32_t> GetFragments(std::uint32_t totalAmount, std::uint32_t fragmentsLimit) {
    // At least 1, since it divides below.
    const std::uint32_t limit = std::max<std::uint32_t>(fragmentsLimit, 1);
    if (totalAmount <= limit) {
        return std::vector<std::uint32_t>(totalAmount, 1);
    }
    // 17 with a limit of 5 gives 3, 3, 3, 3 and then 3 + 2 = 5.
    std::vector<std::uint32_t> pieces(limit, totalAmount / limit);
    pieces.back() += totalAmount % limit;
    return pieces;
}

} // namespace Corvane::Tallyrun::Events::WaterSort::FragmentsSlicer

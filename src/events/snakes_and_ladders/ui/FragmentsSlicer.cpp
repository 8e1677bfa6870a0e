/*
 * Divides an amount into whole parts that add up to it again, unless the limit is zero.
 */
#include "events/snakes_and_ladders/ui/FragmentsSlicer.h"

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

namespace FragmentsSlicer {

std::vector<std::uint32_t> GetFragments(std::uint32_t totalAmount, std::uint32_t fragmentsLimit) {
    if (fragmentsLimit == 0) {
        return {};
    }
    if (fragmentsLimit >= totalAmount) {
        return std::vector<std::uint32_t>(totalAmount, 1);
    }
    std::vector<std::uint32_t> parts(fragmentsLimit, totalAmount / fragmentsLimit);
    // 10 in 3 parts: 10 / 3 gives 3, 3, 3 and the remainder 1 makes the last 4.
    parts.back() += totalAmount % fragmentsLimit;
    return parts;
}

} // namespace FragmentsSlicer

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders

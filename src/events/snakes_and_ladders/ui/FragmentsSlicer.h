#pragma once

#include <cstdint>
#include <vector>

// Splits an amount for a count-up shown in steps; nothing in the module
// calls it yet.
namespace Corvane::Tallyrun::Events::SnakesAndLadders::FragmentsSlicer {

// `totalAmount` in at most `fragmentsLimit` parts, the last taking the
// remainder; as many ones as the amount when the limit is not below it.
// A limit of 0 gives no part.
std::vector<std::uint32_t> GetFragments(std::uint32_t totalAmount, std::uint32_t fragmentsLimit);

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders::FragmentsSlicer

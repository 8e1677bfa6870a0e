#pragma once

#include "base/Random.h"

#include <array>
#include <span>
#include <vector>

namespace Corvane::Tallyrun::Gameplay {

// The draws of one add-step re-deal from a pool of digits. The pool is the
// caller's list, kept by reference: every draw that finds its digit in the
// pool takes one occurrence of it out (the pool's order is not kept).
class CellGeneratorRandom {
public:
    // Both must outlive this object.
    CellGeneratorRandom(std::vector<int>& availableNumbers, Base::Random& random);

    // A uniform pick among the list's items that the pool still holds (an
    // item listed twice counts twice), taken out of the pool; else a
    // uniform item of the list, the pool unchanged; else, for an empty
    // list, a uniform digit taken out of the pool. An empty list with an
    // empty pool throws InvalidOperationException.
    int GetFromArray(std::span<const int> list);
    // 0 or 1 with equal chance.
    int CoinFlip();

private:
    bool PoolHolds(int digit) const;
    void TakeFromPool(int digit);

    std::vector<int>& _availableNumbers;
    Base::Random& _random;
    // Occurrences per digit value, so that membership does not scan the pool.
    std::array<int, 256> _counts{};
    std::vector<int> _candidates;
};

} // namespace Corvane::Tallyrun::Gameplay

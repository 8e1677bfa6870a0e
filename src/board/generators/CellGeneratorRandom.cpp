/*
 * Draws digits from a shared pool while keeping a count per digit in step with it. The counts are
 * taken once in the constructor, and each later removal goes through one method that updates both.
 * The pool must therefore not be changed from outside between draws, or the membership test would
 * disagree with its contents.
 */
#include "board/generators/CellGeneratorRandom.h"

#include "base/Exceptions.h"

#include <algorithm>

namespace Corvane::Tallyrun::Gameplay {

CellGeneratorRandom::CellGeneratorRandom(std::vector<int>& availableNumbers, Base::Random& random)
    : _availableNumbers(availableNumbers), _random(random) {
    for (const int digit : _availableNumbers) {
        if (digit >= 0 && digit < static_cast<int>(_counts.size())) {
            ++_counts[static_cast<std::size_t>(digit)];
        }
    }
}

// Values outside 0 to 255 have no counter, so they are looked up in the pool itself.
bool CellGeneratorRandom::PoolHolds(int digit) const {
    if (digit >= 0 && digit < static_cast<int>(_counts.size())) {
        return _counts[static_cast<std::size_t>(digit)] > 0;
    }
    return std::find(_availableNumbers.begin(), _availableNumbers.end(), digit) != _availableNumbers.end();
}

void CellGeneratorRandom::TakeFromPool(int digit) {
    const auto it = std::find(_availableNumbers.begin(), _availableNumbers.end(), digit);
    if (it == _availableNumbers.end()) {
        return;
    }
    // The pool's order means nothing to the draws, so the last entry fills
    // the gap instead of shifting the rest.
    *it = _availableNumbers.back();
    _availableNumbers.pop_back();
    if (digit >= 0 && digit < static_cast<int>(_counts.size())) {
        --_counts[static_cast<std::size_t>(digit)];
    }
}

// With pool 3, 3, 7 and list 3, 5, 3 the candidates are 3, 3; one 3 is drawn and the pool becomes
// 7, 3.
int CellGeneratorRandom::GetFromArray(std::span<const int> list) {
    _candidates.clear();
    for (const int digit : list) {
        if (PoolHolds(digit)) {
            _candidates.push_back(digit);
        }
    }
    if (!_candidates.empty()) {
        const int digit =
            _candidates[static_cast<std::size_t>(_random.Next(static_cast<int>(_candidates.size())))];
        TakeFromPool(digit);
        return digit;
    }
    // None of the listed digits is left in the pool, so neither the pool nor the counts change.
    if (!list.empty()) {
        return list[static_cast<std::size_t>(_random.Next(static_cast<int>(list.size())))];
    }
    if (_availableNumbers.empty()) {
        throw Base::InvalidOperationException("Nothing to draw from: the list and the pool are empty");
    }
    // The digit is copied out before the removal, which reorders the pool.
    const int digit =
        _availableNumbers[static_cast<std::size_t>(_random.Next(static_cast<int>(_availableNumbers.size())))];
    TakeFromPool(digit);
    return digit;
}

int CellGeneratorRandom::CoinFlip() {
    return _random.Next(2);
}

} // namespace Corvane::Tallyrun::Gameplay

/*
 * Counts the index down over the set's members from 1 upward; a negative index also ends in the
 * throw.
 */
#include "board/generators/DigitMask.h"

#include "base/Exceptions.h"

namespace Corvane::Tallyrun::Generators {

int DigitMask::Nth(std::uint16_t set, int index) {
    for (int digit = 1; digit <= 9; ++digit) {
        if (Contains(set, digit) && index-- == 0) {
            return digit;
        }
    }
    throw Base::ArgumentOutOfRangeException("index");
}

} // namespace Corvane::Tallyrun::Generators

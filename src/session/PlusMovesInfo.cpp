/*
 * Fills a fixed number of slots from the front, with 0 marking a free one.
 */
#include "session/PlusMovesInfo.h"

#include "base/Exceptions.h"

#include <algorithm>

namespace Corvane::Tallyrun::Gameplay {

PlusMovesInfo::PlusMovesInfo(int count) {
    // Checked before the cast below, which would turn a negative count into a huge size.
    if (count < 0) {
        throw Base::ArgumentOutOfRangeException("count", "Count must be non-negative");
    }
    _moves.assign(static_cast<std::size_t>(count), 0);
}

// Slots 5, 0, 0 become 5, 8, 0 after adding 8. Adding 0 leaves the slot free.
void PlusMovesInfo::Add(std::int32_t move) {
    const auto slot = std::find(_moves.begin(), _moves.end(), 0);
    if (slot != _moves.end()) {
        *slot = move;
    }
}

std::string PlusMovesInfo::ToString() const {
    std::string text = "PlusMovesInfo { Moves = [";
    for (std::size_t i = 0; i < _moves.size(); ++i) {
        text += (i == 0 ? "" : ", ") + std::to_string(_moves[i]);
    }
    return text + "] }";
}

} // namespace Corvane::Tallyrun::Gameplay

#pragma once

#include "base/Exceptions.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Gameplay {

// One slot per add a game was granted, each holding the number of open
// cells the board had before that add, 0 while the add is unused.
class PlusMovesInfo {
public:
    // A negative count throws ArgumentOutOfRangeException("count").
    explicit PlusMovesInfo(int count) {
        if (count < 0) {
            throw Base::ArgumentOutOfRangeException("count", "Count must be non-negative");
        }
        _moves.assign(static_cast<std::size_t>(count), 0);
    }

    // Writes `move` into the first slot that still holds 0; with every slot
    // taken nothing changes.
    void Add(std::int32_t move) {
        const auto slot = std::find(_moves.begin(), _moves.end(), 0);
        if (slot != _moves.end()) {
            *slot = move;
        }
    }
    const std::vector<std::int32_t>& Moves() const { return _moves; }

    std::string ToString() const {
        std::string text = "PlusMovesInfo { Moves = [";
        for (std::size_t i = 0; i < _moves.size(); ++i) {
            text += (i == 0 ? "" : ", ") + std::to_string(_moves[i]);
        }
        return text + "] }";
    }
    friend bool operator==(const PlusMovesInfo&, const PlusMovesInfo&) = default;

private:
    std::vector<std::int32_t> _moves;
};

} // namespace Corvane::Tallyrun::Gameplay

#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Gameplay {

// One slot per add a game was granted, each holding the number of open
// cells the board had before that add, 0 while the add is unused.
class PlusMovesInfo {
public:
    // A negative count throws ArgumentOutOfRangeException("count").
    explicit PlusMovesInfo(int count);

    // Writes `move` into the first slot that still holds 0; with every slot
    // taken nothing changes.
    void Add(std::int32_t move);
    const std::vector<std::int32_t>& Moves() const { return _moves; }

    std::string ToString() const;
    friend bool operator==(const PlusMovesInfo&, const PlusMovesInfo&) = default;

private:
    std::vector<std::int32_t> _moves;
};

} // namespace Corvane::Tallyrun::Gameplay

/*
 * Gives a board position its hash value and its readable text.
 */
#include "board/model/CellPos.h"

#include "base/Format.h"

namespace Corvane::Tallyrun::Gameplay {

std::int32_t CellPos::Hash() const {
    // Unsigned arithmetic wraps where signed would overflow; Invalid() hashes to 396 this way.
    const auto row = static_cast<std::uint32_t>(Row);
    const auto col = static_cast<std::uint32_t>(Col);
    return static_cast<std::int32_t>(col ^ (row * 397u));
}

std::string CellPos::ToString() const {
    if (*this == Invalid()) {
        return "(invalid)";
    }
    return Base::Format("({0}, {1})", Row, Col);
}

} // namespace Corvane::Tallyrun::Gameplay

#pragma once

#include <cstdint>

namespace Corvane::Tallyrun::Gameplay {

// The ids that stand before each rule record in the rule block of older
// board formats.
struct BoardRuleIds {
    static constexpr std::uint16_t ButterflyRuleId = 1;
    static constexpr std::uint16_t DuckRuleId = 2;
};

} // namespace Corvane::Tallyrun::Gameplay

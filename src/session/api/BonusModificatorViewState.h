#pragma once

#include <cstdint>

namespace Corvane::Tallyrun::Gameplay::ChooseBonus {

// The state of one bonus card, saved one byte per card with the open offer.
enum class BonusModificatorViewState : std::uint8_t {
    None = 0,
    Start = 1,
    ReadyChoose = 2,
    Chosen = 3,
    Rewarded = 4,
    NoRewarded = 5,
    Hide = 6,
};

} // namespace Corvane::Tallyrun::Gameplay::ChooseBonus

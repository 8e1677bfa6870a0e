#pragma once

#include "base/EnumNames.h"

#include <array>
#include <cstdint>

namespace Corvane::Awards {

// The module itself sets only Locked and Accepted; Hidden and Wait arrive
// from legacy saves alone.
enum class AwardState : std::int32_t { None = 0, Hidden = 1, Locked = 2, Wait = 3, Accepted = 4 };

constexpr auto EnumNames(AwardState) {
    return std::to_array<Base::EnumName<AwardState>>({{AwardState::None, "None"},
                                                      {AwardState::Hidden, "Hidden"},
                                                      {AwardState::Locked, "Locked"},
                                                      {AwardState::Wait, "Wait"},
                                                      {AwardState::Accepted, "Accepted"}});
}

} // namespace Corvane::Awards

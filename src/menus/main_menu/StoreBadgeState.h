#pragma once

#include "base/EnumNames.h"

#include <array>

namespace Corvane::Tallyrun::Menus {

// The store button's badge: hidden, or shown to bring the player to the store.
enum class StoreBadgeState { Inactive = 0, Onboarding = 1 };

constexpr auto EnumNames(StoreBadgeState) {
    return std::to_array<Base::EnumName<StoreBadgeState>>(
        {{StoreBadgeState::Inactive, "Inactive"}, {StoreBadgeState::Onboarding, "Onboarding"}});
}

} // namespace Corvane::Tallyrun::Menus

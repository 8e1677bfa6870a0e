#pragma once

#include "base/EnumNames.h"
#include "base/Event.h"
#include "economy/api/BoosterType.h"

#include <array>
#include <cstdint>

namespace Corvane::Tallyrun::Economy {

// The store's badge on the menu's and the game window's store buttons.
enum class StoreBadgeState : std::int32_t { Inactive = 0, Onboarding = 1 };

constexpr auto EnumNames(StoreBadgeState) {
    return std::to_array<Base::EnumName<StoreBadgeState>>(
        {{StoreBadgeState::Inactive, "Inactive"}, {StoreBadgeState::Onboarding, "Onboarding"}});
}

// What the boosters and the game window ask of the theme store. The store
// itself is built above them; they never name it.
class IStoreRepository {
public:
    virtual ~IStoreRepository() = default;

    // Coins on and "boosters_for_coins"; with the store on, also its own switch.
    virtual bool IsUserEligibleToBuyBoosters() const = 0;
    // The store sells the booster and the player has the coins for it.
    virtual bool CanBuyBooster(Boosters::BoosterType type) const = 0;
    // A catalogue was cached once (stays true).
    virtual bool IsStoreReady() const = 0;
    virtual StoreBadgeState GetBadgeState() const = 0;
    // The game window's store popover was shown once.
    virtual bool HasShowedPopoverOnGameScreen() const = 0;
    virtual void SetHasShowedPopoverOnGameScreen() = 0;
    // Raised after the player applied another item.
    virtual Base::Event<>& StyleChanged() = 0;
};

} // namespace Corvane::Tallyrun::Economy

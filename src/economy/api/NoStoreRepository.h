/*
 * Answers the store's questions with constants; its one member is an event that listeners can
 * subscribe to but that nothing here raises.
 */
#pragma once

#include "economy/api/IStoreRepository.h"

namespace Corvane::Tallyrun::Economy {

// No store: nothing can be bought, no badge, never ready.
class NoStoreRepository final : public IStoreRepository {
public:
    bool IsUserEligibleToBuyBoosters() const override { return false; }
    bool CanBuyBooster(Boosters::BoosterType) const override { return false; }
    bool IsStoreReady() const override { return false; }
    StoreBadgeState GetBadgeState() const override { return StoreBadgeState::Inactive; }
    // Reads as already shown, so a caller that shows the popover once skips it and the setter has
    // nothing to record.
    bool HasShowedPopoverOnGameScreen() const override { return true; }
    void SetHasShowedPopoverOnGameScreen() override {}
    Base::Event<>& StyleChanged() override { return _styleChanged; }

private:
    Base::Event<> _styleChanged;
};

} // namespace Corvane::Tallyrun::Economy

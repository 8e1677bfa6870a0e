#pragma once

#include "events/framework/ui/widgets/EventKitTryButton.h"

// A plain button the rewarded popup can take in place of its advert button
// (an item's custom button naming `TemplateName`): a press never shows an
// advert but counts a used try, so the item's free-after count decides when
// the popup grants the moves. It shows no spinner, stub or text change; the
// popup unlocks it after a failed or missing advert and after a used try
// while tries remain, and expects a usable button afterwards.
namespace Corvane::Tallyrun::Events::WaterSort {

class WaterSortRewardedAdButton final : public Core::EventKitTryButton {
public:
    static constexpr const char* TemplateName = "events_watersort.rewarded_ad_button";
};

// Registers the button's template by `TemplateName`; again replaces it.
void RegisterWaterSortRewardedAdButton();

} // namespace Corvane::Tallyrun::Events::WaterSort

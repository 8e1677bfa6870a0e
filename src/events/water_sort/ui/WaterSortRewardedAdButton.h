#pragma once

#include "base/Subscription.h"
#include "platform/ui/rewarded/RewardedButtons.h"

#include <functional>

// A plain button the rewarded popup can take in place of its advert button
// (an item's custom button naming `TemplateName`): a press never shows an
// advert but counts a used try, so the item's free-after count decides when
// the popup grants the moves. It shows no spinner, stub or text change.
namespace Corvane::Tallyrun::Events::WaterSort {

class WaterSortRewardedAdButton final : public Platform::RewardedAdButtonBase {
public:
    static constexpr const char* TemplateName = "events_watersort.rewarded_ad_button";

    // Keeps only `onTryUsed`: a press is a used try, not an advert request.
    void Subscribe(std::function<void()> onClick, std::function<void()> onTryUsed) override;
    void Unsubscribe() override;
    void Abort() override {}
    void AutomaticClick() override;
    void LockAndSetStub() override {}
    void Lock() override;
    // The popup calls it after a failed or missing advert and after a used
    // try while tries remain, and expects a usable button afterwards.
    void UnlockAndSetActual() override;
    void ConfigureButton() override {}

    Engine::Handle<Engine::Button> _button;

private:
    void OnClick();

    std::function<void()> _onClickCallback;
    Base::Subscription _click;
};

// Registers the button's template by `TemplateName`; again replaces it.
void RegisterWaterSortRewardedAdButton();

} // namespace Corvane::Tallyrun::Events::WaterSort

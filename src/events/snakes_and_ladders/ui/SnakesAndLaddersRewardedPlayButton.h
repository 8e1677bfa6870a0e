#pragma once

#include "base/Subscription.h"
#include "platform/ui/rewarded/RewardedButtons.h"

#include <functional>

// A confirm button the rewarded popup can take in place of its advert
// button (an item's `IsCustomAdButton` with `CustomOkAdButton` naming
// `TemplateName`): a press never shows an advert but counts a used try, so
// the item's `FreeAfter` decides when the popup grants the reward. Locking
// or unlocking both leave it non-interactive: one press per popup.
namespace Corvane::Tallyrun::Events::SnakesAndLadders {

class SnakesAndLaddersRewardedPlayButton final : public Platform::RewardedAdButtonBase {
public:
    static constexpr const char* TemplateName = "events_snl.rewarded_play_button";

    // Keeps only `onTryUsed`: a press is a used try, not an advert request.
    void Subscribe(std::function<void()> onClick, std::function<void()> onTryUsed) override;
    void Unsubscribe() override;
    void Abort() override {}
    void AutomaticClick() override;
    void LockAndSetStub() override {}
    void Lock() override;
    void UnlockAndSetActual() override;
    // Labels the button with the item's `ButtonOkKey` text.
    void ConfigureButton() override;

    Engine::Handle<Engine::Button> _button;
    Engine::Handle<Engine::TextComponent> _text;

private:
    void OnClick();

    std::function<void()> _onClickCallback;
    Base::Subscription _click;
};

// Registers the button's template by `TemplateName`; again replaces it.
void RegisterRewardedPlayButton();

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders

#pragma once

#include "events/framework/ui/widgets/EventKitTryButton.h"

// A confirm button the rewarded popup can take in place of its advert
// button (an item's `IsCustomAdButton` with `CustomOkAdButton` naming
// `TemplateName`): a press never shows an advert but counts a used try, so
// the item's `FreeAfter` decides when the popup grants the reward. Locking
// or unlocking both leave it non-interactive: one press per popup.
namespace Corvane::Tallyrun::Events::SnakesAndLadders {

class SnakesAndLaddersRewardedPlayButton final : public Core::EventKitTryButton {
public:
    static constexpr const char* TemplateName = "events_snl.rewarded_play_button";

    void UnlockAndSetActual() override { Lock(); }
    // Labels the button with the item's `ButtonOkKey` text.
    void ConfigureButton() override;

    Engine::Handle<Engine::TextComponent> _text;
};

// Registers the button's template by `TemplateName`; again replaces it.
void RegisterRewardedPlayButton();

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders

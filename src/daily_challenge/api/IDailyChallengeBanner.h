#pragma once

namespace Corvane::Engine {
class RectTransform;
}

namespace Corvane::Tallyrun::DailyChallenge {

// The daily challenge's banner on the main menu, as the menu's strip drives it.
class IDailyChallengeBanner {
public:
    virtual ~IDailyChallengeBanner() = default;
    // The strip's slot for the card, before the first OnInitialize of each
    // strip: the banner builds its card there, and the card goes with it.
    virtual void PlaceIn(Engine::RectTransform& slot) { (void)slot; }
    // Set-up; called again before every show.
    virtual void OnInitialize() = 0;
    // Follows the session state, the day change and its button.
    virtual void Subscribe() = 0;
    virtual void Unsubscribe() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

} // namespace Corvane::Tallyrun::DailyChallenge

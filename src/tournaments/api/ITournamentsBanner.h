#pragma once

namespace Corvane::Engine {
class RectTransform;
}

namespace Corvane::Tallyrun::Tournaments {

// The tournaments' banner on the main menu, as the menu's strip drives it.
// What it displays (a tournament, a stub or nothing) is its own choice.
class ITournamentsBanner {
public:
    virtual ~ITournamentsBanner() = default;
    // The strip's slot the banner is drawn in, before Initialize: the banner
    // makes its object there (the slot goes with the menu scene).
    virtual void AttachTo(Engine::RectTransform& slot) { (void)slot; }
    // Set-up with the kit's default animation.
    virtual void Initialize() = 0;
    // Allows or forbids the banner, then refreshes it.
    virtual void SetIsBannerAllowed(bool allowed) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Subscribe() = 0;
    virtual void Unsubscribe() = 0;
    // Its object is active in the scene and the banner is enabled.
    virtual bool IsActiveAndEnabled() const = 0;
};

} // namespace Corvane::Tallyrun::Tournaments

#pragma once

#include "engine/Object.h"
#include "tournaments/api/ITournamentsBanner.h"

namespace Corvane::Tallyrun::Tournaments {

class TournamentsBanner;
struct TournamentsScreenServices;

// The banner as the menu's strip holds it for the whole run: each menu
// scene's slot gets a TournamentsBanner of its own (AttachTo), to which the
// strip's calls go while it exists; before a slot, or once the slot's
// scene is gone, they do nothing. It counts as active once the banner's own
// root is on (a shown tournament), whatever the slot's state.
class TournamentsBannerSlot final : public ITournamentsBanner {
public:
    // `services` outlives this.
    explicit TournamentsBannerSlot(const TournamentsScreenServices& services) : _services(services) {}

    void AttachTo(Engine::RectTransform& slot) override;
    void Initialize() override;
    void SetIsBannerAllowed(bool allowed) override;
    void Show() override;
    void Hide() override;
    void Subscribe() override;
    void Unsubscribe() override;
    bool IsActiveAndEnabled() const override;

    // Null without a live slot.
    TournamentsBanner* Banner() const { return _banner.Get(); }

private:
    const TournamentsScreenServices& _services;
    Engine::Handle<TournamentsBanner> _banner;
};

} // namespace Corvane::Tallyrun::Tournaments

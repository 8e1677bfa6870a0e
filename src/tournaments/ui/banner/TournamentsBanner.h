#pragma once

#include "base/Subscription.h"
#include "tournaments/ui/banner/TournamentsBannerView.h"
#include "ui/elements/banners/BaseBanner.h"

namespace Corvane::Tallyrun::Tournaments {

class TournamentsController;
struct TournamentsScreenServices;
namespace Events {
class TournamentEvent;
}

// The tournament's card in the main menu's strip: Active (live countdown)
// for a running tournament that is not silent, ActiveStub (finished look,
// zero countdown) for a finished one whose banner was seen, Hidden
// otherwise. It makes the view from the bundle's banner template once per
// tournament; a tap opens what the UI controller decides. Main thread.
class TournamentsBanner : public UiElements::BaseBanner<TournamentsBannerView> {
public:
    static void DescribeCopy(Engine::CopyDescription<TournamentsBanner>& d) {
        d.Base<UiElements::BaseBanner<TournamentsBannerView>>();
    }

    // Before Initialize; `services` outlives the banner.
    void SetServices(const TournamentsScreenServices& services) { _services = &services; }
    bool IsBannerAllowed() const { return _isBannerAllowed; }
    void SetIsBannerAllowed(bool allowed);
    TournamentsBannerView* View() const { return _bannerView; }
    void OnBannerClick();

protected:
    void OnStateUpdated() override;
    void OnInitialize() override;
    void OnBecomeVisible() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void OnFocused() override;
    void UpdateBannerState() override;
    void OnDestroy() override;

private:
    TournamentsController* Root() const;
    void CalculateBannerState();
    void Refresh();
    bool ValidateBannerView(Events::TournamentEvent& tournament);
    void DestroyView();

    const TournamentsScreenServices* _services = nullptr;
    bool _isInitialized = false;
    bool _isBannerAllowed = false;
    Base::Subscription _tournamentUpdated;
    Base::Subscription _userChanged;
};

} // namespace Corvane::Tallyrun::Tournaments

#pragma once

#include "base/Event.h"
#include "engine/Routine.h"
#include "menus/banners/kit/IBannerContainer.h"

#include <functional>

namespace Corvane::Tallyrun::Tournaments {
class ITournamentsBanner;
}

namespace Corvane::Tallyrun::UI::Banners::Tournament {

// Keeps the tournament banner's real state in line with the wanted one: the
// adapter sets what it wants, the handler does what is missing. A show
// waits, without limit, until the banner is active and enabled.
class TournamentBannerStateHandler {
public:
    using StartRoutine = std::function<Engine::Coroutine(Engine::Routine)>;
    using StopRoutine = std::function<void(const Engine::Coroutine&)>;

    // Everything given must outlive the handler.
    TournamentBannerStateHandler(Tournaments::ITournamentsBanner& banner,
                                 BannerScrolling::IBannerContainer& container,
                                 std::function<void(bool)> setActiveBanner, StartRoutine start,
                                 StopRoutine stop);

    void SetWantedInitialized() { _isInitialized = true; }
    void SetWantedSubscribed(bool value) { _isSubscribed = value; }
    void SetWantedShown() { _isShown = true; }

    // Once: the banner's set-up, then what is wanted.
    void InitializeBanner();
    void ApplySubscription();
    void ApplyShown() { ShowInternal(); }
    void Hide();

    Base::Event<BannerScrolling::IBannerContainer&>& BannerShown() { return _bannerShown; }
    Base::Event<BannerScrolling::IBannerContainer&>& BannerHidden() { return _bannerHidden; }

private:
    void ShowInternal();
    void FinishShow();
    Engine::Routine WaitForActiveBanner();

    Tournaments::ITournamentsBanner& _banner;
    BannerScrolling::IBannerContainer& _bannerContainer;
    std::function<void(bool)> _setActiveBanner;
    StartRoutine _start;
    StopRoutine _stop;
    Base::Event<BannerScrolling::IBannerContainer&> _bannerShown;
    Base::Event<BannerScrolling::IBannerContainer&> _bannerHidden;
    bool _isInitialized = false;
    bool _isSubscribed = false;
    bool _isShown = false;
    bool _bannerInitialized = false;
    bool _bannerSubscribed = false;
    bool _bannerIsShown = false;
    Engine::Coroutine _bannerShowRoutine;
};

} // namespace Corvane::Tallyrun::UI::Banners::Tournament

/*
 * Brings the tournament banner from its real state to the wanted one, one missing step at a time.
 * Wanted flags may be set before the banner is initialized; InitializeBanner then catches up on
 * showing and subscribing. A show ends in FinishShow, either at once or from a routine that waits
 * for the banner, and Hide cancels that wait.
 */
#include "menus/banners/adapters/TournamentBannerStateHandler.h"

#include "tournaments/api/ITournamentsBanner.h"

namespace Corvane::Tallyrun::UI::Banners::Tournament {

TournamentBannerStateHandler::TournamentBannerStateHandler(Tournaments::ITournamentsBanner& banner,
                                                           BannerScrolling::IBannerContainer& container,
                                                           std::function<void(bool)> setActiveBanner,
                                                           StartRoutine start, StopRoutine stop)
    : _banner(banner), _bannerContainer(container), _setActiveBanner(std::move(setActiveBanner)),
      _start(std::move(start)), _stop(std::move(stop)) {}

void TournamentBannerStateHandler::InitializeBanner() {
    if (_bannerInitialized) {
        return;
    }
    _banner.Initialize();
    // Set before ShowInternal, which would otherwise call back into this method.
    _bannerInitialized = true;
    if (_isShown) {
        ShowInternal();
    }
    if (_isSubscribed) {
        ApplySubscription();
    }
}

// Acts only on a difference between wanted and real, so repeated calls do not subscribe or
// unsubscribe twice.
void TournamentBannerStateHandler::ApplySubscription() {
    if (!_bannerInitialized) {
        return;
    }
    if (_isSubscribed && !_bannerSubscribed) {
        _banner.Subscribe();
        _bannerSubscribed = true;
    } else if (!_isSubscribed && _bannerSubscribed) {
        _banner.Unsubscribe();
        _bannerSubscribed = false;
    }
}

void TournamentBannerStateHandler::ShowInternal() {
    if (!_isShown || _bannerIsShown) {
        return;
    }
    if (!_bannerInitialized) {
        _setActiveBanner(false);
        // InitializeBanner calls this method again, as a show is wanted, and that inner call does
        // the showing.
        InitializeBanner();
        return;
    }
    _banner.SetIsBannerAllowed(true);
    _banner.Show();
    // Marked before the wait, so a second show in the meantime starts no second routine.
    _bannerIsShown = true;
    if (_banner.IsActiveAndEnabled()) {
        FinishShow();
    } else {
        _bannerShowRoutine = _start(WaitForActiveBanner());
    }
}

Engine::Routine TournamentBannerStateHandler::WaitForActiveBanner() {
    while (!_banner.IsActiveAndEnabled()) {
        co_yield Engine::WaitForEndOfFrame{};
    }
    FinishShow();
}

void TournamentBannerStateHandler::FinishShow() {
    _setActiveBanner(true);
    _bannerShown(_bannerContainer);
}

void TournamentBannerStateHandler::Hide() {
    // Stopped first, or the wait could still end in FinishShow and turn the slot on after the
    // hide.
    if (_bannerShowRoutine.IsRunning()) {
        _stop(_bannerShowRoutine);
    }
    _bannerShowRoutine = {};
    if (_bannerIsShown) {
        if (_bannerInitialized) {
            _banner.Hide();
        }
        // A hide during the wait reports a slot that was never reported shown.
        _bannerHidden(_bannerContainer);
        _bannerIsShown = false;
    }
    // Clearing the wish keeps a later InitializeBanner from showing the banner again.
    _isShown = false;
}

} // namespace Corvane::Tallyrun::UI::Banners::Tournament

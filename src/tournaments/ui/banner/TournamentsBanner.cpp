/*
 * Turns the current tournament into a banner state and keeps at most one view for it. Refreshes,
 * focus and the base's update request all lead to CalculateBannerState, which asks
 * TournamentsBannerRules for a step and passes it to SetBannerState. OnStateUpdated applies the
 * state: it makes or reuses the view and runs or stops its countdown. The services must be set
 * before OnInitialize, and subscribing does nothing until that has succeeded.
 */
#include "tournaments/ui/banner/TournamentsBanner.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/TemplateReference.h"
#include "engine/core/GamehostEngineComponentExt.h"
#include "engine/core/ScreenUtils.h"
#include "tournaments/core/ITournamentsSoundsAdapter.h"
#include "tournaments/core/TournamentsController.h"
#include "tournaments/event/TournamentEvent.h"
#include "tournaments/event/TournamentsEventController.h"
#include "tournaments/screens/TournamentsUiController.h"
#include "tournaments/ui/banner/TournamentsBannerRules.h"
#include "tournaments/ui/screens/TournamentsScreenServices.h"

#include <optional>

namespace Corvane::Tallyrun::Tournaments {

using Events::TournamentState;
using UiElements::BannerState;

TournamentsController* TournamentsBanner::Root() const {
    return _services ? _services->Root : nullptr;
}

void TournamentsBanner::SetIsBannerAllowed(bool allowed) {
    _isBannerAllowed = allowed;
    Refresh();
}

// The state goes first because it may make, replace or drop the view; the badge and text are then
// redrawn even if the state stayed the same.
void TournamentsBanner::Refresh() {
    CalculateBannerState();
    if (_bannerView) {
        _bannerView->UpdateBadge();
        _bannerView->UpdateDescription();
    }
}

void TournamentsBanner::OnInitialize() {
    TournamentsController* root = Root();
    // Without a root the flag stays false, so a later call can still succeed; once it is set, a
    // second call does not subscribe again.
    if (_isInitialized || !root) {
        return;
    }
    _isInitialized = true;
    // This subscription lasts until OnDestroy, so a change of user drops the view even while the
    // banner is unsubscribed from tournament updates.
    _userChanged = root->UserChanged.Subscribe([this] { DestroyView(); });
}

void TournamentsBanner::OnSubscribe() {
    if (!_isInitialized) {
        return;
    }
    _tournamentUpdated = Root()->TournamentUpdated.Subscribe([this] { Refresh(); });
    // Covers a view made earlier; one made while subscribed gets its click handler in
    // ValidateBannerView.
    if (_bannerView) {
        _bannerView->Subscribe([this] { OnBannerClick(); });
    }
    // Catches up with whatever changed while the banner was not subscribed.
    Refresh();
}

void TournamentsBanner::OnUnsubscribe() {
    if (!_isInitialized) {
        return;
    }
    _tournamentUpdated.Reset();
    if (_bannerView) {
        _bannerView->Unsubscribe();
    }
}

void TournamentsBanner::OnBecomeVisible() {
    // Only the live look counts down; the stub keeps its zero. StartTimer stops a running
    // countdown first, so coming here twice is harmless.
    if (State() == BannerState::Active && _bannerView && _bannerView->gameObject()->activeInHierarchy()) {
        _bannerView->StartTimer();
    }
}

// Recalculates a frame later rather than inside the focus call itself.
void TournamentsBanner::OnFocused() {
    ::Corvane::Extensions::GamehostEngineComponentExt::DelayFrames(
        this, [this] { CalculateBannerState(); }, 1);
}

void TournamentsBanner::UpdateBannerState() {
    CalculateBannerState();
}

void TournamentsBanner::CalculateBannerState() {
    TournamentsController* root = Root();
    // `_isInitialized` must be tested first: it is set only once a root was found, and `root` is
    // dereferenced right after it.
    const bool shows = _isInitialized && root->IsEnabled() && _isBannerAllowed;
    std::optional<TournamentsBannerRules::TournamentFacts> facts;
    if (Events::TournamentEvent* current = shows ? root->CurrentTournamentEvent() : nullptr) {
        facts = TournamentsBannerRules::TournamentFacts{current->State, current->Silent,
                                                        current->Data.IsBannerShown()};
    }
    const auto step = TournamentsBannerRules::StepFor(shows, facts, _bannerView != nullptr);
    switch (step.Release) {
    case TournamentsBannerRules::ViewRelease::AfterHide:
        // The view has to live while the hide plays, so its destruction and the unloading wait in
        // the callback. The root is read again there, as time may have passed.
        SetBannerState(step.State, step.Animated, [this] {
            DestroyView();
            if (TournamentsController* r = Root(); r && r->EventController()) {
                r->EventController()->UnloadResources();
            }
        });
        return;
    case TournamentsBannerRules::ViewRelease::Now:
        // The state is set while the view still exists, then the view goes without waiting for an
        // animation.
        SetBannerState(step.State, step.Animated, nullptr);
        DestroyView();
        return;
    case TournamentsBannerRules::ViewRelease::Keep:
        break;
    }
    SetBannerState(step.State, step.Animated, nullptr);
}

void TournamentsBanner::OnStateUpdated() {
    TournamentsController* root = Root();
    switch (State()) {
    case BannerState::Hidden:
        if (root) {
            root->IsBannerActive(false);
        }
        if (_bannerView) {
            _bannerView->StopTimer();
        }
        return;
    case BannerState::Active:
    case BannerState::ActiveStub: {
        Events::TournamentEvent* current = root ? root->CurrentTournamentEvent() : nullptr;
        // ValidateBannerView sets Hidden itself when it fails, so nothing of the shown look is
        // applied after it.
        if (!current || !ValidateBannerView(*current)) {
            return;
        }
        root->IsBannerActive(true);
        _bannerView->gameObject()->SetActive(true);
        _bannerView->UpdateBadge();
        _bannerView->UpdateDescription();
        if (State() == BannerState::Active) {
            _bannerView->StartTimer();
            _bannerView->EnableActiveState(true);
            // Only the live look reports a showing; the stub does not.
            current->OnBannerShown();
        } else {
            _bannerView->ResetTimer();
            _bannerView->EnableActiveState(false);
        }
        return;
    }
    default:
        return;
    }
}

// Makes sure the view belongs to `tournament`: one with another EventId is destroyed, a matching
// one is reused, and otherwise a new one is built from the template. On failure it hides the
// banner and returns false.
bool TournamentsBanner::ValidateBannerView(Events::TournamentEvent& tournament) {
    if (_bannerView && _bannerView->EventId != tournament.Id) {
        DestroyView();
    }
    if (_bannerView) {
        return true;
    }
    TournamentsUiController* ui = Root() ? Root()->UiController() : nullptr;
    const auto name = ui ? ui->GetBannerTemplate() : std::nullopt;
    const Engine::TemplateTarget target{::Corvane::Utils::ScreenUtils::IsTablet() ? Engine::DeviceKind::Tablet
                                                                                  : Engine::DeviceKind::Phone,
                                        Engine::ScreenOrientation::Portrait};
    Engine::GameObject* made =
        name ? Engine::TemplateReference::ByName(*name).Instantiate(transform(), target) : nullptr;
    auto* view = made ? made->GetComponent<TournamentsBannerView>() : nullptr;
    if (!view) {
        if (made) {
            Engine::Object::Destroy(made);
        }
        // The UI controller hears of a failure only when a template was named but gave no view;
        // `name` is set only if `ui` exists, so the call needs no check of its own.
        if (name) {
            ui->OnBannerNotLoaded();
        }
        SetBannerState(BannerState::Hidden, false, nullptr);
        return false;
    }
    Engine::RectTransform* rect = made->rectTransform();
    // Anchors on opposite corners with a zero size delta make the view fill the banner's rect and
    // follow its size.
    rect->SetPivot({0.5f, 0.5f});
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetAnchoredPosition({0, 0});
    rect->SetSizeDelta({0, 0});
    view->EventId = tournament.Id;
    view->Initialize(*_services);
    // Stays off until OnStateUpdated switches it on.
    made->SetActive(false);
    _bannerView = view;
    if (IsSubscribed()) {
        _bannerView->Subscribe([this] { OnBannerClick(); });
    }
    return true;
}

void TournamentsBanner::DestroyView() {
    if (!_bannerView) {
        return;
    }
    TournamentsBannerView* view = _bannerView;
    // Cleared before the teardown, so code reached during it already finds no view.
    _bannerView = nullptr;
    view->Unsubscribe();
    view->StopTimer();
    view->gameObject()->SetActive(false);
    Engine::Object::Destroy(view->gameObject());
}

void TournamentsBanner::OnBannerClick() {
    TournamentsController* root = Root();
    if (!root) {
        return;
    }
    if (root->Data()) {
        root->Data()->SoundsAdapter().SoundRequested(TournamnetsSoundPlacement::click);
    }
    if (TournamentsUiController* ui = root->UiController()) {
        ui->OnBannerClicked();
    }
}

void TournamentsBanner::OnDestroy() {
    // The subscriptions end first, so no event can ask for a view while this one is being taken
    // down.
    _tournamentUpdated.Reset();
    _userChanged.Reset();
    DestroyView();
    UiElements::BaseBanner<TournamentsBannerView>::OnDestroy();
}

} // namespace Corvane::Tallyrun::Tournaments

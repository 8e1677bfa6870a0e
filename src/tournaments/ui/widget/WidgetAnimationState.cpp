/*
 * Runs the animated face through its three states: loading, the board and no internet.
 * InitLeaderboard configures the board and asks for a wait of LoaderTime, after which EndLoading
 * turns to the no-internet face if the data is not ready. UpdateState brings up the board once the
 * tournament no longer waits, and TryConnect repeats the wait after a press on retry.
 * SetWidgetParameters has to come before InitLeaderboard, which uses the type it sets. The board's
 * movement is passed on to analytics, the orientation pin and the listeners.
 */
#include "tournaments/ui/widget/WidgetAnimationState.h"

#include "core/utils/ApplicationUtils.h"
#include "engine/CopyDescription.h"
#include "engine/GameObject.h"
#include "engine/LayoutElement.h"
#include "engine/RectTransform.h"
#include "engine/RoutineDelays.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "l10n/LocalizationControllerBase.h"
#include "l10n/themes/ThemeManager.h"
#include "tournaments/event/TournamentEvent.h"
#include "tournaments/ui/screens/TournamentsScreenParts.h"
#include "tournaments/ui/widget/TournamentsWidgetRules.h"
#include "tournaments/ui/widget/WidgetLeaderboardView.h"

#include <algorithm>
#include <utility>

namespace Corvane::Tallyrun::Tournaments {

namespace {
// In seconds, for both the first wait and the one after a retry.
constexpr float LoaderTime = 5;
namespace A = TournamentsAnalytics;
} // namespace

// The parameters, flags, routines and subscriptions are not listed, so a copy needs its own
// SetWidgetParameters, Subscribe and InitLeaderboard calls.
void WidgetAnimationState::DescribeCopy(Engine::CopyDescription<WidgetAnimationState>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&WidgetAnimationState::_board)
        .Reference(&WidgetAnimationState::_loader)
        .Reference(&WidgetAnimationState::_noInternet)
        .Reference(&WidgetAnimationState::_retryButton)
        .Reference(&WidgetAnimationState::_textRetry)
        .Reference(&WidgetAnimationState::_layoutElementRetry)
        .Reference(&WidgetAnimationState::_leaderboard)
        .Field(&WidgetAnimationState::_height)
        .Field(&WidgetAnimationState::_ranksInfo)
        .Field(&WidgetAnimationState::_services);
}

void WidgetAnimationState::Setup(const Parts& parts) {
    _board = parts.Board;
    _loader = parts.Loader;
    _noInternet = parts.NoInternet;
    _retryButton = parts.RetryButton;
    _textRetry = parts.RetryText;
    _layoutElementRetry = parts.RetryLayout;
    _leaderboard = parts.Leaderboard;
    _height = parts.Height;
}

bool WidgetAnimationState::IsOnline() const {
    // The service's check wins when one is set; otherwise the application's own is asked.
    return _services.IsOnline ? _services.IsOnline()
                              : ::Corvane::Utils::ApplicationUtils::IsInternetConnection();
}

void WidgetAnimationState::SetWidgetParameters(bool isPlayAnimation, LeaderboardType type) {
    _isPlayAnimation = isPlayAnimation;
    _type = type;
}

// Each part is active in just one state, so one call both shows the new part and hides the other
// two. Missing parts are skipped.
void WidgetAnimationState::SetState(WidgetState state) {
    _state = state;
    if (Engine::GameObject* board = _board.Get()) {
        board->SetActive(state == WidgetState::Show);
    }
    if (Engine::GameObject* loader = _loader.Get()) {
        loader->SetActive(state == WidgetState::Loading);
    }
    if (Engine::GameObject* offline = _noInternet.Get()) {
        offline->SetActive(state == WidgetState::NoInternet);
    }
}

void WidgetAnimationState::InitLeaderboard() {
    ConfigureLeaderboard(_type);
    SetState(WidgetState::Loading);
    // Remembers that a wait is owed. If the face is still hidden, the StartLoading call below does
    // nothing and UpdateState tries again later.
    _loadingDue = true;
    StartLoading();
}

void WidgetAnimationState::StartLoading() {
    // A routine runs only on a shown face: the card may still be hidden.
    if (!_loadingDue || !gameObject()->activeInHierarchy()) {
        return;
    }
    // Cleared before the start so that further UpdateState calls do not begin a second wait.
    _loadingDue = false;
    _loadingRoutine =
        StartCoroutine(Engine::RoutineDelays::AfterSeconds(LoaderTime, [this] { EndLoading(); }));
}

bool WidgetAnimationState::EndLoading() {
    const Events::TournamentEvent* current = Current();
    // Without a current tournament, being online is enough to count as ready.
    const bool ready = IsOnline() && !(current && current->WaitingForUpdate);
    // Cleared before the no-internet face, which would stop the routine
    // that runs this.
    _tryConnectRoutine = {};
    if (!ready) {
        ShowNoInternet();
    }
    return ready;
}

void WidgetAnimationState::ConfigureLeaderboard(LeaderboardType type) {
    Events::TournamentEvent* current = Current();
    WidgetLeaderboardView* leaderboard = _leaderboard.Get();
    if (!current || !leaderboard || !current->IsCalibrated()) {
        return;
    }
    const auto board = std::find_if(current->Leaderboards.begin(), current->Leaderboards.end(),
                                    [type](const Events::LeaderboardData& b) { return b.type == type; });
    if (board == current->Leaderboards.end()) {
        return;
    }
    // Marks the boards as visited once, together with how many there are.
    if (!current->Data.Progress().VisitedLeaderboards) {
        current->Data.SetVisitedLeaderboards(true, static_cast<std::int32_t>(current->Leaderboards.size()));
    }
    const auto index = static_cast<std::int32_t>(board - current->Leaderboards.begin());
    UI::PlayerEntryConfig config;
    // A board type without trophies leaves RanksData at its default.
    if (const auto trophies = current->AvailableTrophies.find(type);
        trophies != current->AvailableTrophies.end()) {
        config.RanksData = LeaderboardsScreenRules::CreateRanksData(trophies->second, _ranksInfo);
    }
    config.Theme = UI::ReadPlayerEntryTheme(
        [](std::string_view key) { return Localization::ThemeManager::GetColorStatic(std::string(key)); },
        true);
    // A plain pointer, so the services have to keep the fonts alive for as long as the rows use
    // them.
    config.Fonts = _services.RowFonts.get();
    TournamentsScreenParts::ApplyRowTexts(config, _services.Texts.get());
    const LeaderboardsOpenData seen(*current, index);
    leaderboard->Init(std::move(config), seen.OldRank, seen.NewRank, *board);
    // Set only at the very end: each early return above leaves it false, and ShowLeaderboard then
    // configures the board itself.
    _isLeaderboardInit = true;
}

// Called as the tournament's data changes. The wait is tried first because the face may have come
// into view since InitLeaderboard. The board then stays back while the server's reply is due, once
// it has been shown, or while a retry is running, whose own end shows it.
void WidgetAnimationState::UpdateState(Events::TournamentEvent& tournament) {
    StartLoading();
    if (tournament.WaitingForUpdate || _isWidgetShown || _tryConnectRoutine.IsRunning()) {
        return;
    }
    ShowLeaderboard();
}

void WidgetAnimationState::ShowLeaderboard() {
    Events::TournamentEvent* current = Current();
    WidgetLeaderboardView* leaderboard = _leaderboard.Get();
    if (!current || !leaderboard) {
        return;
    }
    if (!_isLeaderboardInit) {
        ConfigureLeaderboard(LeaderboardType::total_score);
    }
    const auto board = std::find_if(current->Leaderboards.begin(), current->Leaderboards.end(),
                                    [this](const Events::LeaderboardData& b) { return b.type == _type; });
    if (board == current->Leaderboards.end()) {
        return;
    }
    // The configured board's own places, seen and current.
    const auto index = static_cast<std::int32_t>(board - current->Leaderboards.begin());
    const LeaderboardsOpenData seen(*current, index);
    leaderboard->ShowLeaderboard(seen.OldRank, seen.NewRank, *board, *current, _isPlayAnimation, index);
    SetState(WidgetState::Show);
    // Reached only when the board was really found and shown, so after an early return the next
    // UpdateState tries again.
    _isWidgetShown = true;
}

// Ends a running retry first, so that its timer cannot change the state later. Listeners get false
// here and true when the board's animation ends.
void WidgetAnimationState::ShowNoInternet() {
    StopRetry();
    SetState(WidgetState::NoInternet);
    SetWightRetryButton();
    ScreenAnalytics(A::PopupType::tr_no_connection);
    OnEndStateChanged.Invoke(false);
}

void WidgetAnimationState::SetWightRetryButton() {
    Engine::TextComponent* text = _textRetry.Get();
    Engine::LayoutElement* layout = _layoutElementRetry.Get();
    if (!text || !layout) {
        return;
    }
    // Measured with auto sizing off, so that an earlier shrinking does not affect the width. A
    // text of 100 asks for 120, gets 110 and has auto sizing switched on again.
    text->SetEnableAutoSizing(false);
    const auto size = TournamentsWidgetRules::RetryButtonWidth(text->preferredWidth());
    layout->SetPreferredWidth(size.Width);
    text->SetEnableAutoSizing(size.AutoSizeText);
    // No layout group places the button: it takes its width itself.
    Engine::RectTransform* button = layout->rectTransform();
    button->SetSizeDelta({size.Width, button->sizeDelta().y});
}

void WidgetAnimationState::SetRetryText(const std::string& text) {
    if (Engine::TextComponent* label = _textRetry.Get()) {
        label->SetText(text);
    }
    // A new text has another width, so the button is fitted again, as it is after a language
    // change.
    SetWightRetryButton();
}

void WidgetAnimationState::StopRetry() {
    if (_tryConnectRoutine) {
        StopCoroutine(_tryConnectRoutine);
    }
    // UpdateState asks this handle whether a retry is running, so it must not keep a stopped one.
    _tryConnectRoutine = {};
}

void WidgetAnimationState::TryConnect() {
    // A second press starts the wait afresh instead of leaving two timers running.
    StopRetry();
    Events::TournamentEvent* current = Current();
    if (!current) {
        return;
    }
    SetState(WidgetState::Loading);
    A::TournamentScreenAction(current->Name, A::PopupType::tr_no_connection, A::CloseAction::retry);
    // The request goes out before the wait, which gives the reply LoaderTime to arrive. A quick
    // reply does not shorten it.
    if (_services.Retry) {
        _services.Retry();
    }
    _tryConnectRoutine = StartCoroutine(Engine::RoutineDelays::AfterSeconds(LoaderTime, [this] {
        // On failure EndLoading has already switched to the no-internet face, so only success
        // needs a step here.
        if (EndLoading()) {
            ShowLeaderboard();
        }
    }));
}

void WidgetAnimationState::TryPlayAnimation() {
    if (WidgetLeaderboardView* leaderboard = _leaderboard.Get()) {
        leaderboard->TryPlayAnimation();
    }
}

void WidgetAnimationState::ScreenAnalytics(A::PopupType type) const {
    if (const Events::TournamentEvent* current = Current()) {
        A::TournamentScreen(current->Name, type, "widget", current->CalibrationGamesLeft);
    }
}

void WidgetAnimationState::OnAnimatingStateChange(bool isAnimate) {
    if (isAnimate) {
        ScreenAnalytics(A::PopupType::tr_lb_anim);
    } else {
        OnEndStateChanged.Invoke(true);
        if (Events::TournamentEvent* current = Current()) {
            current->OnLeaderboardVisited(LeaderboardIndex());
        }
    }
    // The board's end is raised while its list still counts as moving: the
    // change itself says whether to keep the orientation.
    if (isAnimate != _orientationPinned && _services.PinOrientation) {
        _services.PinOrientation(isAnimate);
    }
    _orientationPinned = isAnimate;
    OnAnimatingStateChanged.Invoke(isAnimate);
}

void WidgetAnimationState::Subscribe() {
    // Dropping the old subscriptions first makes a repeated call harmless: one press still means
    // one TryConnect.
    Unsubscribe();
    if (Engine::Button* retry = _retryButton.Get()) {
        _retryClicked = retry->onClick().Subscribe([this] { TryConnect(); });
    }
    if (WidgetLeaderboardView* leaderboard = _leaderboard.Get()) {
        _boardAnimating = leaderboard->OnAnimatingStateChanged.Subscribe(
            [this](bool animate) { OnAnimatingStateChange(animate); });
    }
    if (Localization::LocalizationControllerBase* texts = _services.Texts.get()) {
        _languageChanged = texts->OnLanguageChange().Subscribe([this] { SetWightRetryButton(); });
    }
}

void WidgetAnimationState::Unsubscribe() {
    _retryClicked.Reset();
    _boardAnimating.Reset();
    _languageChanged.Reset();
}

void WidgetAnimationState::Hide() {
    StopRetry();
    if (WidgetLeaderboardView* leaderboard = _leaderboard.Get()) {
        leaderboard->SetAnimating(false);
    }
    // Releases the orientation only if it is still pinned, since stopping the board may already
    // have done so through OnAnimatingStateChange.
    if (_orientationPinned && _services.PinOrientation) {
        _services.PinOrientation(false);
    }
    _orientationPinned = false;
}

void WidgetAnimationState::OnDestroy() {
    // Unsubscribing comes first, so that stopping the board in Hide no longer calls back into this
    // object and its listeners. Hide then releases the orientation itself.
    Unsubscribe();
    Hide();
}

} // namespace Corvane::Tallyrun::Tournaments

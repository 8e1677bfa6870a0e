/*
 * Drives one leaderboard screen from show to hide, in full-screen form and as a modal sheet. Open
 * stores the arguments, ShowLogic checks them, sets up the boards and may ask the server for fresh
 * data, and HideLogic undoes that setup. Update drives the countdown and spots width changes while
 * `_tournament` is set. `_action` carries a failed request across subscribe cycles, so the popup
 * and the closing happen in separate steps. Services, and the controllers found through them, are
 * reached through `_args`, so most methods cope with them being null.
 */
#include "tournaments/ui/screens/TournamentsLeaderboardsScreenController.h"

#include "engine/Canvas.h"
#include "engine/CopyDescription.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/Time.h"
#include "engine/core/GamehostEngineComponentExt.h"
#include "engine/core/ScreenUtils.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "l10n/LocalizationControllerBase.h"
#include "tournaments/backend/TimeStampController.h"
#include "tournaments/backend/TournamentsBackendController.h"
#include "tournaments/content/FormatterUtils.h"
#include "tournaments/core/ITournamentsUiAdapter.h"
#include "tournaments/core/TournamentsController.h"
#include "tournaments/event/TournamentEvent.h"
#include "tournaments/rewards/TournamentsAvatarController.h"
#include "tournaments/screens/TournamentsUiController.h"
#include "tournaments/ui/leaderboard/PlayerEntryFontsProvider.h"
#include "tournaments/ui/leaderboard/ScrollSnap.h"
#include "tournaments/ui/leaderboard/TournamentsLeaderboardsPrizesContainer.h"
#include "tournaments/ui/screens/LeaderboardView.h"
#include "ui/elements/ModalWindowTransition.h"
#include "ui/elements/SegmentedControlsV2.h"
#include "ui/windows/IWindowsManager.h"
#include "ui/windows/WindowSwipeTransitionBack.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace Corvane::Tallyrun::Tournaments {

namespace A = TournamentsAnalytics;
namespace {
using Screen = TournamentsLeaderboardsScreenController;
using Ext = ::Corvane::Extensions::GamehostEngineComponentExt;
} // namespace

// Handles are listed as references, the two plain-data members as fields. State built while
// showing, such as `_args`, `_pages` and the subscriptions, is left out of the list.
void Screen::DescribeCopy(Engine::CopyDescription<Screen>& d) {
    d.Base<VaneUI::AbstractWindowViewController>()
        .Reference(&Screen::_windowCanvas)
        .Reference(&Screen::_backBtn)
        .Reference(&Screen::_helpBtn)
        .Reference(&Screen::_actionBtn)
        .Reference(&Screen::_actionBtnRect)
        .Reference(&Screen::_timerText)
        .Reference(&Screen::_leaderboardsContainer)
        .Reference(&Screen::_parentScroll)
        .Reference(&Screen::_parentScrollSnap)
        .Reference(&Screen::_tabs)
        .Reference(&Screen::_leaderboardsArea)
        .Reference(&Screen::_topRt)
        .Reference(&Screen::_bottomRt)
        .Reference(&Screen::_prizesContainer)
        .Reference(&Screen::_modalBackgroundBackButton)
        .Reference(&Screen::_particles)
        .Field(&Screen::_ranksInfo)
        .Field(&Screen::_layout);
}

// The sheet adds no members of its own, so the base screen's list is enough.
void TournamentsLeaderboardsModalScreenController::DescribeCopy(
    Engine::CopyDescription<TournamentsLeaderboardsModalScreenController>& d) {
    d.Base<Screen>();
}

// Null before Open, after ShowLogic rejects its arguments, or when the services carry no root.
// Callers test it before use.
TournamentsController* Screen::Root() const {
    return _args && _args->Services ? _args->Services->Root : nullptr;
}

TournamentsUiController* Screen::Ui() const {
    return TournamentsScreenParts::Ui(Services());
}

// Must run before the screen is shown: ShowLogic treats missing arguments as invalid settings.
void Screen::Open(const TournamentsScreenArgs& args) {
    _args = args;
}

// The tests run from the outside in, so each pointer is checked before it is followed. A
// tournament without boards counts as invalid, because the screen would have no page to open.
bool Screen::IsSettingsValid() const {
    return _args && _args->Services && _args->Settings.Tournament &&
           _args->Settings.Tournament->HasLeaderboards();
}

// The sign is tested before the cast, since -1 would turn into a huge index. With two pages,
// `_lastTab` 1 gives the second page, while -1 (no tab opened yet) and 2 give null.
LeaderboardView* Screen::OpenPage() const {
    return _lastTab >= 0 && static_cast<std::size_t>(_lastTab) < _pages.size()
               ? _pages[static_cast<std::size_t>(_lastTab)].Get()
               : nullptr;
}

// Reads `_leaderboardsType`, so ShowLogic sets that first. A missing placement is sent as an empty
// string.
void Screen::OpenAnalytics() const {
    if (IsSettingsValid()) {
        A::TournamentScreen(_args->Settings.Tournament->Name, _leaderboardsType,
                            _args->Settings.Placement.value_or(""), -1);
    }
}

void Screen::ClickAnalytics(A::CloseAction action) const {
    if (IsSettingsValid()) {
        A::TournamentScreenAction(_args->Settings.Tournament->Name, _leaderboardsType, action);
    }
}

void Screen::PlayClick() const {
    TournamentsScreenParts::PlayClick(Services());
}

// ---- showing ----

void Screen::ShowLogic(std::function<void()> onComplete) {
    // Dropping the arguments makes Root() and Services() null, so later calls on this screen find
    // nothing to work on. The base show still runs and receives `onComplete`.
    if (!IsSettingsValid()) {
        _args.reset();
        AbstractWindowViewController::ShowLogic(std::move(onComplete));
        return;
    }
    TournamentsController* root = Root();
    Events::TournamentEvent& tournament = *_args->Settings.Tournament;
    if (root && root->Data()) {
        root->Data()->UiAdapter().OnLeaderboardsOpened();
    }
    tournament.Data.SetVisitedTournamentScreen(true);
    // Paired with the release in HideLogic, or in ReleaseModule if the screen goes away without
    // being hidden.
    _hold.Take();
    TournamentsScreenParts::ApplyScreenSorting(Services(), _windowCanvas.Get());
    if (Scroll::ScrollSnap* snap = _parentScrollSnap.Get()) {
        _pageSwiped = snap->OnPageSwiped().Subscribe([this](int page) { OnPageSwiped(page); });
    }
    InitPrizes();
    ConfigureParticles();
    AbstractWindowViewController::ShowLogic(std::move(onComplete));
    tournament.Data.SetVisitedLeaderboards(true, static_cast<std::int32_t>(tournament.Leaderboards.size()));
    ConfigureView(tournament);
    // Set after ConfigureView and just before the analytics call that reports it, with 0 as the
    // index of the board shown first.
    _leaderboardsType = LeaderboardsScreenRules::ScreenKind(tournament.Leaderboards.size(), 0);
    OpenAnalytics();
    // Without a tournament server there is nothing to refresh: the stored
    // boards show, as they do for any game offline.
    if ((_args->Settings.SendRequest || IsModal()) && root && root->BackendController() &&
        root->BackendController()->HasServerLink()) {
        // The reply may arrive after the screen is destroyed, so the callback holds a handle and
        // looks the screen up again instead of capturing `this`.
        Engine::Handle<Screen> self = this;
        root->BackendController()->RequestTournamentInfo(RequestReason::click, [self](bool success) {
            if (Screen* screen = self.Get()) {
                screen->OnRequestAnswered(success);
            }
        });
    }
    if (root) {
        _tournamentUpdated = root->TournamentUpdated.Subscribe([this] { OnTournamentUpdated(); });
    }
}

// Records what is left to do after a failed request. If subscribed, the popup shows now and the
// next OnSubscribe closes the screen. If not, the next OnSubscribe shows the popup and the one
// after it closes. A reply that comes after hiding is dropped, or its action would linger into the
// next show.
void Screen::OnRequestAnswered(bool success) {
    if (success || !IsShown()) {
        return;
    }
    if (IsSubscribed()) {
        _action = ActionAfterRequest::Close;
        if (TournamentsUiController* ui = Ui()) {
            ui->ShowPopUp_Internal(PopUpType::LeaderboardUpdateFail, {});
        }
    } else {
        _action = ActionAfterRequest::ShowFailPopUp;
    }
}

// `_tournament` is set before StartTimer because RefreshTimer returns early without it. Resetting
// `_lastTab` makes OpenPage return null until a tab is opened. One board gives no segmented
// controls, two or more do.
void Screen::ConfigureView(Events::TournamentEvent& tournament) {
    _tournament = &tournament;
    _lastTab = -1;
    StartTimer();
    _hasSegmentedControls = tournament.Leaderboards.size() > 1;
    UpdateContentLayout();
    ConfigureTabs();
    OpenTab(0, true, false);
}

// ---- buttons ----

void Screen::OnSubscribe() {
    _clicks = TournamentsScreenParts::SubscribeClicks(
        {{_backBtn.Get(), [this] { OnBackButton(); }},
         {_helpBtn.Get(), [this] { OnInfoButton(); }},
         {_actionBtn.Get(), [this] { OnPlayButton(); }},
         {_modalBackgroundBackButton.Get(), [this] { OnBackButton(); }}});
    _buttonsLive = true;
    if (UiElements::SegmentedControlsV2* tabs = _tabs.Get()) {
        tabs->Subscribe();
    }
    if (VaneUI::IWindowsManager* manager = Manager()) {
        // Escape takes the same path as the back button, including its sound and analytics.
        // OnUnsubscribe replaces the handler with an empty one.
        manager->SetOnEscape([this] { OnBackButton(); });
    }
    if (_action == ActionAfterRequest::Close) {
        // Cleared before the delayed call is queued, so another subscribe doesn't queue a second
        // close.
        _action = ActionAfterRequest::None;
        Ext::DelayFrames(
            this, [this] { GoBack(); }, 1);
    } else if (_action == ActionAfterRequest::ShowFailPopUp) {
        // Set to Close now, so the subscribe after this one leaves the screen.
        _action = ActionAfterRequest::Close;
        Ext::DelayFrames(
            this,
            [this] {
                if (TournamentsUiController* ui = Ui()) {
                    ui->ShowPopUp_Internal(PopUpType::LeaderboardUpdateFail, {});
                }
            },
            1);
    }
    TryShowTutorialOrPromotion();
}

void Screen::OnUnsubscribe() {
    _clicks.clear();
    _buttonsLive = false;
    if (UiElements::SegmentedControlsV2* tabs = _tabs.Get()) {
        tabs->Unsubscribe();
    }
    if (VaneUI::IWindowsManager* manager = Manager()) {
        manager->SetOnEscape({});
    }
}

// Shared by the back button, the sheet's background button and escape. GoBack is virtual, so the
// sheet leaves with its own transition.
void Screen::OnBackButton() {
    PlayClick();
    ClickAnalytics(IsModal() ? A::CloseAction::done : A::CloseAction::back);
    GoBack();
}

void Screen::GoBack() {
    if (VaneUI::IWindowsManager* manager = Manager()) {
        manager->Back();
    }
}

void TournamentsLeaderboardsModalScreenController::GoBack() {
    // The sheet slides away: down on a phone, as a modal on a tablet.
    if (VaneUI::IWindowsManager* manager = Manager()) {
        // The first branch is converted to the interface pointer explicitly because the two
        // transitions are different types, and the conditional needs a common one.
        manager->Back(::Corvane::Utils::ScreenUtils::IsTablet()
                          ? std::shared_ptr<VaneUI::IWindowTransition>(
                                std::make_shared<UiElements::ModalWindowTransition>(
                                    UiElements::VaneTransitionType::Back, UiElements::ModalOpenType::New))
                          : std::make_shared<VaneUI::WindowSwipeTransitionBack>(
                                VaneUI::CSwipeAnimationType::DownUp, SheetCloseSeconds));
    }
}

void Screen::OnInfoButton() {
    ClickAnalytics(A::CloseAction::info);
    PlayClick();
    if (TournamentsUiController* ui = Ui()) {
        ui->ShowTutorialPopUp();
    }
}

// The modal returns before the analytics and the sound, so a press there leaves no trace.
void Screen::OnPlayButton() {
    if (IsModal()) {
        return;
    }
    ClickAnalytics(A::CloseAction::play);
    PlayClick();
    TournamentsScreenParts::PlayLevel(Services(), _actionBtnRect.Get());
}

// ---- countdown, hiding ----

void Screen::StartTimer() {
    // Built once and kept for later shows, with the localization of the services present at that
    // time.
    if (!_formatter && _args && _args->Services) {
        _formatter = std::make_unique<FormatterUtils>(_args->Services->Localization);
    }
    // The text is written at once, and the next refresh follows after a full second.
    _timerLeft = 1;
    RefreshTimer();
}

// Idle while `_tournament` is null, that is before a valid show and after a hide. `_pagesWidth`
// below 0 means the boards have not been placed yet, and `_relayoutDue` stops a new relayout being
// requested each frame while one is pending.
void Screen::Update() {
    if (!_tournament) {
        return;
    }
    // A screen opened before its window had its size (its first layout
    // reports no change), or a window resized without turning: the pages
    // and tabs follow the new width.
    if (const Scroll::ScrollSnap* snap = _parentScrollSnap.Get();
        snap && _pagesWidth >= 0 && snap->Width() != _pagesWidth && !_relayoutDue) {
        RelayoutBoards();
    }
    // Unscaled time keeps the countdown moving when the game's time scale is zero. The counter
    // restarts at 1 instead of carrying over, so a 2.5 second frame causes one refresh, not two;
    // the text stays right because it is computed from the clock.
    _timerLeft -= Engine::Time::unscaledDeltaTime();
    if (_timerLeft <= 0) {
        _timerLeft = 1;
        RefreshTimer();
    }
}

void Screen::RefreshTimer() {
    TournamentsController* root = Root();
    Engine::TextComponent* text = _timerText.Get();
    if (!_tournament || !root || !text || !_formatter) {
        return;
    }
    const std::int64_t now = root->Clock() ? root->Clock()->ServerTimeStamp() : 0;
    // Clamped so a finished tournament shows zero: a finish at 100 with the clock at 130 gives
    // -30, shown as 0.
    const std::int64_t remaining = std::max<std::int64_t>(0, _tournament->FinishDate - now);
    _formatter->Update();
    text->SetText(_formatter->FormatTime(std::chrono::seconds(remaining)));
}

void Screen::HideLogic(std::function<void()> onComplete) {
    TournamentsUiController* ui = Ui();
    TournamentsController* root = Root();
    AbstractWindowViewController::HideLogic(std::move(onComplete));
    _hold.Release(ui);
    // Dropped before the snapper is moved back to page 0 below, so that move does not come back
    // through OnPageSwiped.
    _pageSwiped.Reset();
    _tournamentUpdated.Reset();
    // Marks waits started before this point as cancelled, alongside dropping their subscriptions.
    ++_waitGeneration;
    _animationWaits.clear();
    for (const auto& held : _pages) {
        if (LeaderboardView* page = held.Get()) {
            page->HideLeaderboard();
        }
    }
    if (_hasSegmentedControls) {
        if (UiElements::SegmentedControlsV2* tabs = _tabs.Get()) {
            // Tab and page return to the first board without animation, matching the tab 0 that
            // ConfigureView opens on the next show.
            tabs->SelectControl(0, false);
        }
        if (Scroll::ScrollSnap* snap = _parentScrollSnap.Get()) {
            snap->ChangePage(0, false);
        }
    }
    // Stops Update and RefreshTimer from using the tournament while hidden; the screen does not
    // own it.
    _tournament = nullptr;
    _action = ActionAfterRequest::None;
    if (UI::TournamentsLeaderboardsPrizesContainer* prizes = _prizesContainer.Get()) {
        prizes->OnHide();
    }
    // Called after the pages are hidden, so the pin is judged on their state from then on.
    PinOrientationWhileAnimating();
    if (root && root->Data()) {
        root->Data()->UiAdapter().OnLeaderboardsClosed();
    }
    if (root && root->AvatarController()) {
        root->AvatarController()->UnloadAllAvatars();
    }
}

// Constructor and destructor are defined here because the header only forward-declares
// FormatterUtils and PlayerEntryFontsProvider, and their unique_ptr members need complete types
// for deletion.
Screen::TournamentsLeaderboardsScreenController() = default;
Screen::~TournamentsLeaderboardsScreenController() = default;

// Runs from both OnUnload and OnDestroy. Ui() is asked for only while something is held or pinned,
// and clearing the flag keeps a second call from enabling autorotation again.
void Screen::ReleaseModule() {
    if (_hold.IsHeld())
        _hold.Release(Ui());
    if (TournamentsUiController* ui = _orientationPinned ? Ui() : nullptr) {
        ui->EnableAutorotation();
    }
    _orientationPinned = false;
}

void Screen::OnUnload() {
    ReleaseModule();
}

void Screen::OnDestroy() {
    // After an unload the module may be gone (a window destroyed when its
    // owner quits): nothing is asked of it unless still held.
    ReleaseModule();
    // Subscriptions go before the base teardown, since callbacks such as those for page swipes and
    // tournament updates capture a plain `this`.
    _animatingWatch.clear();
    _particleRequests.clear();
    _animationWaits.clear();
    _clicks.clear();
    _tournamentUpdated.Reset();
    _pageSwiped.Reset();
    AbstractWindowViewController::OnDestroy();
}

} // namespace Corvane::Tallyrun::Tournaments

/*
 * Turns player clicks and the tournament's state into the window to open: calibration,
 * leaderboards, a loading screen or a popup. Popups go through one handler per type, either
 * directly or as a stored request that TryShowPendingPopUp redeems once the interface can be
 * shown. The loading screen takes the session's replies over from the event controller and gives
 * them back when it goes, then opens whatever the reply calls for. The handlers and the window
 * callbacks point back into this object, so it has to outlive them.
 */
#include "tournaments/screens/TournamentsUiController.h"

#include "base/EnumNames.h"
#include "tournaments/content/TournamentsBundleData.h"
#include "tournaments/content/TournamentsTemplateNames.h"
#include "tournaments/core/ITournamentsSoundsAdapter.h"
#include "tournaments/core/ITournamentsUiAdapter.h"
#include "tournaments/data/TournamentsResponseData.h"
#include "tournaments/event/TournamentEvent.h"
#include "tournaments/stats/TournamentsAnalytics.h"

#include <algorithm>
#include <utility>

namespace Corvane::Tallyrun::Tournaments {

using Events::TournamentEvent;
using Events::TournamentState;

// A loading screen's wait for the session's reply.
struct TournamentsUiController::Loading {
    // Both subscriptions last as long as the wait and are reset as soon as the screen goes.
    Base::Subscription Failed;
    Base::Subscription Updated;
    // The code went back (a reply came): not the player's close.
    bool ClosedByCode = false;
    // Set by the first close, so that a second close report does nothing.
    bool Ended = false;
};

// The services are moved in first because each handler keeps a reference to this member, not to
// the argument. A type without an entry here is answered with false by ShowPopUp_Internal.
TournamentsUiController::TournamentsUiController(TournamentsUiServices services)
    : _services(std::move(services)) {
    _popUpTypeHandlers[PopUpType::EventEnded] = std::make_unique<EventFinishedPopUpHandler>(_services);
    _popUpTypeHandlers[PopUpType::CalibrationPassed] =
        std::make_unique<CalibrationFinishedPopUpHandler>(_services);
    for (const PopUpType type : {PopUpType::NoInternet, PopUpType::LeaderboardUpdateFail,
                                 PopUpType::SmthWrong, PopUpType::NoEvent, PopUpType::NoServer}) {
        _popUpTypeHandlers[type] = std::make_unique<MessagePopUpHandler>(_services, type);
    }
}

TournamentsUiController::~TournamentsUiController() = default;

// A silent tournament counts as none, which keeps clicks, banners and popups from acting on it.
TournamentEvent* TournamentsUiController::Visible() const {
    TournamentEvent* current = _services.CurrentTournament ? _services.CurrentTournament() : nullptr;
    return current && !current->Silent ? current : nullptr;
}

// Returns null when the window manager is not there yet or no longer, so callers ask again at each
// use and test the result.
ITournamentsUiWindows* TournamentsUiController::Windows() const {
    return _services.Windows && _services.Windows->IsAvailable() ? _services.Windows : nullptr;
}

std::optional<std::string> TournamentsUiController::TopScreenId() const {
    ITournamentsUiWindows* windows = Windows();
    return windows ? windows->TopScreenId() : std::nullopt;
}

// Needs a visible tournament with its bundle loaded; the window manager is not part of this test.
bool TournamentsUiController::CanShowUi() const {
    return Visible() && _services.Bundle && _services.Bundle();
}

std::optional<std::string> TournamentsUiController::GetBannerTemplate() {
    if (!CanShowUi()) {
        return std::nullopt;
    }
    const TournamentsBundleData& bundle = *_services.Bundle();
    // A named banner type takes precedence: when the bundle lacks it, the answer is none and not
    // the round or plain view.
    if (!_services.BannerType.empty()) {
        std::string reason;
        auto path = bundle.TryGetBannerPath(_services.BannerType, &reason);
        // The exchange runs only when the path is missing, so a successful lookup does not use up
        // the single report. Later misses still return none, but silently.
        if (!path && !std::exchange(_bannerTypeIsNotFoundExceptionSent, true)) {
            TournamentsAnalytics::GameHandledException("TournamentsUiController",
                                                       TournamentsAnalytics::ExceptionReason::no_data,
                                                       "TournamentsBannerView", reason);
        }
        return path;
    }
    // The device's variant is the template registry's choice.
    const std::string_view wanted =
        _services.IsNeedRoundBanner ? BannerTemplates::Round : BannerTemplates::Plain;
    const auto& listed = bundle.UiScreenSettings;
    // The view is offered only if the bundle lists it among its screens.
    if (std::find(listed.begin(), listed.end(), wanted) == listed.end()) {
        return std::nullopt;
    }
    return std::string(wanted);
}

void TournamentsUiController::OnBannerNotLoaded() {
    // The exchange returns the old value and sets the flag in one step, so only the first failed
    // load is reported.
    if (std::exchange(_bannerIsNullExceptionSent, true)) {
        return;
    }
    TournamentsAnalytics::GameHandledException(
        "TournamentsUiController", TournamentsAnalytics::ExceptionReason::no_file, "TournamentsBannerView",
        "Banner loaded from bundle is null. Required banner type " + _services.BannerType);
}

// Without a connection check to ask, the player counts as online.
bool TournamentsUiController::IsOnline() const {
    return !_services.IsInternetConnection || _services.IsInternetConnection();
}

// ---- popups ----

void TournamentsUiController::RequestShowPopUp(PopUpType type) {
    // There is one slot: a new request replaces the type of an earlier one. It is remembered even
    // without an adapter to pass it on to.
    _isShowPopUpRequested = true;
    _requestedPopUpType = type;
    if (_services.Adapter) {
        _services.Adapter->RequestShowPopUp();
    }
}

// Only the flag is cleared; the type stays, and TryShowPendingPopUp reads it after this call.
void TournamentsUiController::CancelPending() {
    _isShowPopUpRequested = false;
    if (_services.Adapter) {
        _services.Adapter->CancelRequestShowPopup();
    }
}

// While the interface cannot be shown the request is kept for a later try. Past that check it is
// used up, whatever the handler then answers.
bool TournamentsUiController::TryShowPendingPopUp(std::function<void()> onClosed) {
    if (!_isShowPopUpRequested || !CanShowUi() || !Windows()) {
        return false;
    }
    // Cleared before the handler runs, so a request made during the handler is not wiped out
    // afterwards.
    CancelPending();
    // Only these two types can be shown from a request; another type is dropped with false.
    switch (_requestedPopUpType) {
    case PopUpType::EventEnded:
    case PopUpType::CalibrationPassed:
        return ShowPopUp_Internal(_requestedPopUpType, std::move(onClosed));
    default:
        return false;
    }
}

// The common gate of all popups: even the plain messages need a visible tournament and a window
// manager. When it answers false here, onClosed has not been called.
bool TournamentsUiController::ShowPopUp_Internal(PopUpType type, std::function<void()> onClosed) {
    TournamentEvent* current = Visible();
    const auto handler = _popUpTypeHandlers.find(type);
    if (!current || handler == _popUpTypeHandlers.end() || !Windows()) {
        return false;
    }
    return handler->second->ProceedPopUp(*current, std::move(onClosed));
}

// A pending request is withdrawn first, or the same finish popup could come up a second time from
// it.
void TournamentsUiController::ShowFinishPopUp() {
    CancelPending();
    ShowPopUp_Internal(PopUpType::EventEnded, {});
}

// Picks one of three ways: open leaderboards play the finish out and then show the popup, a forced
// finish shows it now, and otherwise it waits as a request. A forced finish without a window
// manager waits as well.
void TournamentsUiController::ProceedEventFinish(bool isForceShow) {
    ITournamentsUiWindows* windows = Windows();
    if (windows && windows->IsLeaderboardsOpen()) {
        if (ILeaderboardsView* view = windows->BackToLeaderboards()) {
            view->ProceedTournamentFinished([this] { ShowFinishPopUp(); });
        }
        return;
    }
    if (windows && isForceShow) {
        ShowFinishPopUp();
        return;
    }
    RequestShowPopUp(PopUpType::EventEnded);
}

// ---- screens ----

bool TournamentsUiController::OpenCurrentTournamentInfoScreen(
    std::function<void(const std::string&)> callback, std::optional<std::string> from, bool sendRequest,
    TournamentsTransition transition) {
    // True means that the state was handled, not that a window opened: an active tournament may
    // have ended in the no-internet popup. Pending, a missing tournament and missing windows
    // answer false.
    TournamentEvent* current = Visible();
    if (!current || !Windows()) {
        return false;
    }
    switch (current->State) {
    case TournamentState::Finished:
        OpenFinishedTournamentInfoScreen(*current, std::move(from));
        return true;
    case TournamentState::Active:
        OpenActiveTournamentInfoScreen(*current, callback, std::move(from), sendRequest, transition);
        return true;
    case TournamentState::Pending:
        break;
    }
    return false;
}

void TournamentsUiController::OpenActiveTournamentInfoScreen(
    TournamentEvent& current, const std::function<void(const std::string&)>& callback,
    std::optional<std::string> from, bool sendRequest, TournamentsTransition transition) {
    // Only the first visit needs a connection; a player who has been on the screen before gets in
    // offline.
    if (!current.Data.VisitedTournamentScreen() && !IsOnline()) {
        ShowPopUp_Internal(PopUpType::NoInternet, {});
        return;
    }
    // Runs past the connection check and before any window opens, so a refused click is not
    // reported.
    if (callback) {
        callback(current.Name);
    }
    // Calibration comes first, then the boards if they are there; a calibrated player without
    // boards waits for them on the loading screen.
    if (!current.IsCalibrated()) {
        OpenCalibrationScreen(current, std::move(from), transition);
    } else if (current.HasLeaderboards()) {
        TournamentUISettings settings;
        settings.SendRequest = sendRequest;
        settings.Tournament = &current;
        settings.Placement = std::move(from);
        OpenLeaderboardsScreen(std::move(settings), false, transition);
    } else {
        OpenLoadingScreen(current, std::move(from));
    }
}

void TournamentsUiController::OpenFinishedTournamentInfoScreen(TournamentEvent& current,
                                                               std::optional<std::string> from) {
    // The tournament's state can be Finished while this flag is still false; then the results have
    // to be fetched first.
    if (current.IsFinished) {
        // The player asked for the result, so the popup is due even if the finish is old or the
        // player took no part.
        current.ForceShowFinishPopUp = true;
        ShowFinishPopUp();
    } else if (_services.HasServer && !_services.HasServer()) {
        // No request could bring the results: not a fault of the network.
        ShowPopUp_Internal(PopUpType::NoServer, {});
    } else if (IsOnline()) {
        OpenLoadingScreen(current, std::move(from));
    } else {
        ShowPopUp_Internal(PopUpType::NoInternet, {});
    }
}

// Shows the wait for a reply. The order matters: open the screen, subscribe here, take the event
// controller off the session, and only then send the request, so that its reply arrives here.
void TournamentsUiController::OpenLoadingScreen(TournamentEvent&, std::optional<std::string> from) {
    ITournamentsUiWindows* windows = Windows();
    if (!windows) {
        return;
    }
    auto loading = std::make_shared<Loading>();
    _loading = loading;
    // The callbacks hold the wait weakly, so none of them keeps it alive after its screen has
    // gone.
    std::weak_ptr<Loading> weak = loading;
    ITournamentsFinishFlow* finish = _services.Finish;
    // Runs once, however the screen goes (also with its scene): the
    // session's replies go back to the event controller.
    windows->OpenLoadingScreen([this, weak, finish] {
        // The locked pointer also keeps the state alive to the end of this callback, past the
        // reset of _loading below.
        const std::shared_ptr<Loading> state = weak.lock();
        if (!state || state->Ended) {
            return;
        }
        // Marked before the rest, so a close reported again from within these steps returns at
        // once.
        state->Ended = true;
        if (!state->ClosedByCode && _services.Sounds) {
            _services.Sounds->SoundRequested(TournamnetsSoundPlacement::click);
        }
        // Dropped before the event controller subscribes again, so that the two do not listen at
        // the same time.
        state->Failed = {};
        state->Updated = {};
        if (finish) {
            finish->SubscribeBackend(true);
        }
        // Clears the slot only if it still holds this wait; a newer one stays.
        if (_loading == state) {
            _loading.reset();
        }
    });
    const auto closeByCode = [this, weak] {
        if (const std::shared_ptr<Loading> state = weak.lock()) {
            // Must be set before GoBack, which can run the close callback straight away; otherwise
            // that callback would play the player's click sound.
            state->ClosedByCode = true;
        }
        if (ITournamentsUiWindows* open = Windows()) {
            open->GoBack();
        }
    };
    if (_services.RequestFailed) {
        loading->Failed = _services.RequestFailed->Subscribe([this, closeByCode] {
            // The loading screen goes first; GoBack closes the top window, which would otherwise
            // be the new popup.
            closeByCode();
            ShowPopUp_Internal(PopUpType::SmthWrong, {});
        });
    }
    if (_services.ResponseUpdated) {
        loading->Updated = _services.ResponseUpdated->Subscribe(
            [this, closeByCode, finish, from](const TournamentsResponseData& reply) {
                closeByCode();
                // Asked for again, because the tournament may have changed since the screen
                // opened.
                TournamentEvent* now = Visible();
                const bool finished = reply.TournamentResult() != nullptr;
                // Marked before the reply is handed on, so a finish popup that follows from it is
                // already forced.
                if (finished && now) {
                    now->ForceShowFinishPopUp = true;
                }
                if (finish) {
                    // Handed over explicitly, since the event controller was unsubscribed when the
                    // reply came in.
                    finish->OnResponseUpdated(reply);
                }
                if (!finished) {
                    // Chooses the screen anew from the state after the reply. No callback is
                    // passed, so the click is not reported twice, and no further request is asked
                    // for because the reply has just come.
                    OpenCurrentTournamentInfoScreen({}, from, false);
                }
            });
    }
    if (finish) {
        finish->SubscribeBackend(false);
    }
    // Without a request manager no reply would ever come: the screen
    // closes at once with the something-wrong popup.
    if (!_services.SendClickRequest || !_services.SendClickRequest()) {
        closeByCode();
        ShowPopUp_Internal(PopUpType::SmthWrong, {});
    }
}

void TournamentsUiController::OpenCalibrationScreen(TournamentEvent& current, std::optional<std::string> from,
                                                    TournamentsTransition transition) {
    ITournamentsUiWindows* windows = Windows();
    // One tournament screen at a time: while the flag is set, another click opens nothing.
    if (_isOnTournamentsScreen || !windows) {
        return;
    }
    // Set only once a window manager is known to be there, so a failed attempt does not block
    // later ones.
    _isOnTournamentsScreen = true;
    TournamentUISettings settings;
    settings.Tournament = &current;
    settings.Placement = std::move(from);
    windows->OpenCalibrationScreen(settings, transition);
}

void TournamentsUiController::OpenLeaderboardsScreen(TournamentUISettings settings, bool isModalWindow,
                                                     TournamentsTransition transition) {
    ITournamentsUiWindows* windows = Windows();
    if (_isOnTournamentsScreen || !windows) {
        return;
    }
    _isOnTournamentsScreen = true;
    if (!isModalWindow) {
        windows->OpenLeaderboardsScreen(settings, false, false, transition);
        return;
    }
    // Tablets show the modal boards as a sheet over the window below, phones slide them up. A
    // transition given by the caller is kept, but the popup form still follows the device.
    const bool tablet = _services.IsTablet && _services.IsTablet();
    if (transition == TournamentsTransition::Default) {
        transition = tablet ? TournamentsTransition::ModalSheet : TournamentsTransition::SlideUp;
    }
    windows->OpenLeaderboardsScreen(settings, true, tablet, transition);
}

void TournamentsUiController::OnWidgetClicked() {
    TournamentEvent* current = Visible();
    // Unlike the banner, the widget answers only for an active tournament; a finished one is
    // ignored.
    if (!current || current->State != TournamentState::Active || !Windows()) {
        return;
    }
    if (!current->Data.VisitedTournamentScreen() && !IsOnline()) {
        ShowPopUp_Internal(PopUpType::NoInternet, {});
        return;
    }
    std::optional<std::string> from = TopScreenId();
    if (!current->IsCalibrated()) {
        OpenCalibrationScreen(*current, std::move(from), TournamentsTransition::Default);
        return;
    }
    // The widget does not open the loading screen; without boards the click has no effect.
    if (!current->HasLeaderboards()) {
        return;
    }
    TournamentUISettings settings;
    settings.SendRequest = true;
    settings.Tournament = current;
    settings.Placement = std::move(from);
    OpenLeaderboardsScreen(std::move(settings), true, TournamentsTransition::Default);
}

void TournamentsUiController::OnBannerClicked() {
    OpenCurrentTournamentInfoScreen(
        [](const std::string& name) {
            // Reached only for an active tournament past the connection check, so clicks on a
            // finished one send no action.
            if (!name.empty()) {
                TournamentsAnalytics::TournamentScreenAction(name, TournamentsAnalytics::PopupType::tr_banner,
                                                             TournamentsAnalytics::CloseAction::play);
            }
        },
        TopScreenId(), true);
}

// ---- tutorial, banner ----

void TournamentsUiController::SaveUiData() {
    if (_services.UiData) {
        (void)_services.UiData->WriteAsync();
    }
}

bool TournamentsUiController::IsTutorialPopUpShown() {
    // Without stored data the tutorial reads as not shown yet.
    return _services.UiData && _services.UiData->Data()->IsTutorialShown;
}

bool TournamentsUiController::IsBannerShown() {
    return _services.UiData && _services.UiData->Data()->IsBannerShown;
}

void TournamentsUiController::ShowTutorialPopUp() {
    if (_services.UiData) {
        // Stored before the windows are looked at, so the tutorial counts as shown from this call
        // on.
        _services.UiData->Data()->IsTutorialShown = true;
        SaveUiData();
    }
    ITournamentsUiWindows* windows = Windows();
    if (!windows) {
        return;
    }
    const TournamentsBundleData* bundle = _services.Bundle ? _services.Bundle() : nullptr;
    TournamentWithStepsSettings settings;
    // Read directly and not through Visible, so this may be null or a silent tournament.
    settings.Tournament = _services.CurrentTournament ? _services.CurrentTournament() : nullptr;
    if (bundle) {
        settings.Pages = bundle->TutorialPages;
    }
    settings.Placement = windows->TopScreenId();
    // The default of -1 leaves the sorting alone, while 0 already overrides it.
    settings.OverrideSorting = _services.PopUpSortingOrder >= 0;
    settings.SortingOrder = _services.PopUpSortingOrder;
    windows->OpenTutorialPopUp(settings);
}

void TournamentsUiController::DisableAutorotation() {
    if (_services.EnabledAutorotation && _services.PinOrientation) {
        _services.PinOrientation(true);
    }
}

void TournamentsUiController::EnableAutorotation() {
    if (_services.EnabledAutorotation && _services.PinOrientation) {
        _services.PinOrientation(false);
    }
}

// Each of the two score boards has its own flag, so seeing one promotion does not hide the other;
// further board types have none.
bool TournamentsUiController::CanShowPromotionPopup(LeaderboardType type) const {
    Events::TournamentEvent* current = _services.CurrentTournament ? _services.CurrentTournament() : nullptr;
    if (!current) {
        return false;
    }
    switch (type) {
    case LeaderboardType::max_score:
        return !current->Data.IsPromotionShownMax();
    case LeaderboardType::total_score:
        return !current->Data.IsPromotionShownTotal();
    default:
        return false;
    }
}

void TournamentsUiController::ShowPromotionPopup(LeaderboardType type,
                                                 const Events::TournamentsAvatarInfo& avatarInfo,
                                                 std::function<void()> onCloseClicked) {
    Events::TournamentEvent* current = _services.CurrentTournament ? _services.CurrentTournament() : nullptr;
    if (!current) {
        return;
    }
    if (type == LeaderboardType::max_score) {
        current->Data.SetPromotionShownMax();
    } else if (type == LeaderboardType::total_score) {
        current->Data.SetPromotionShownTotal();
    } else {
        // Other board types leave before anything is marked or opened.
        return;
    }
    ITournamentsUiWindows* windows = Windows();
    if (!windows) {
        return;
    }
    TournamentsAvatarsPromotionPopupSettings settings;
    settings.OverrideSorting = _services.PopUpSortingOrder >= 0;
    settings.SortingOrder = _services.PopUpSortingOrder;
    settings.AvatarInfo = avatarInfo;
    settings.CustomDescriptionKey = _services.PromotionCustomKey;
    settings.AvatarController = _services.Avatars;
    settings.CurrentTournament = current;
    settings.ServerNow = _services.ServerNow;
    // The placement is the name of the board type here, not the screen on top as in the other
    // popups.
    settings.Placement = std::string(Base::NameOf(type));
    settings.OnCloseClicked = std::move(onCloseClicked);
    windows->OpenPromotionPopUp(settings);
}

void TournamentsUiController::OnBannerShown() {
    // Without stored data there is nothing to mark, and the event is not raised either.
    if (!_services.UiData || _services.UiData->Data()->IsBannerShown) {
        return;
    }
    // Set before the event, so a listener that asks IsBannerShown already gets true.
    _services.UiData->Data()->IsBannerShown = true;
    SaveUiData();
    OnBannerHasBeenShown.Invoke();
}

bool TournamentsUiController::IsShowingPromotionPopup() const {
    ITournamentsUiWindows* windows = Windows();
    return windows && windows->IsShowingPromotionPopup();
}

} // namespace Corvane::Tallyrun::Tournaments

#pragma once

#include "base/Event.h"
#include "tournaments/screens/ITournamentsUiWindows.h"
#include "tournaments/screens/TournamentsPopUpHandlers.h"
#include "tournaments/screens/TournamentsUiTypes.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Corvane::Tallyrun::Tournaments {

class ITournamentsSoundsAdapter;
class ITournamentsUiAdapter;
class TournamentsUiDataWrapper;
struct TournamentsBundleData;
struct TournamentsResponseData;

// The tournaments' one door to the screen: which window a banner tap, the
// result screen's widget or a link leads to (calibration screen,
// leaderboards, a loading screen that fetches the tournament first, or the
// finished popups), the one pending popup the game shows when its main menu
// allows, the finish flow, the tutorial, and the saved banner and tutorial
// flags. Main thread only.
class TournamentsUiController {
public:
    explicit TournamentsUiController(TournamentsUiServices services);
    TournamentsUiController(const TournamentsUiController&) = delete;
    TournamentsUiController& operator=(const TournamentsUiController&) = delete;
    ~TournamentsUiController();

    // The pending slot: the newest request wins.
    void RequestShowPopUp(PopUpType type);
    // False, the slot kept, when nothing is pending, no UI can be shown or
    // the game has no windows now.
    bool TryShowPendingPopUp(std::function<void()> onClosed);
    // False without a current visible tournament or a handler for the type.
    bool ShowPopUp_Internal(PopUpType type, std::function<void()> onClosed);
    void ShowFinishPopUp();
    // A finished tournament: played out by an open leaderboards screen,
    // else shown now when forced, else left pending.
    void ProceedEventFinish(bool isForceShow);

    // False for a missing, silent or pending tournament.
    bool OpenCurrentTournamentInfoScreen(std::function<void(const std::string& name)> callback,
                                         std::optional<std::string> from, bool sendRequest,
                                         TournamentsTransition transition = TournamentsTransition::Default);
    void OnBannerClicked();
    void OnWidgetClicked();
    void OpenCalibrationScreen(Events::TournamentEvent& current, std::optional<std::string> from,
                               TournamentsTransition transition);
    void OpenLeaderboardsScreen(TournamentUISettings settings, bool isModalWindow,
                                TournamentsTransition transition);
    void OpenLoadingScreen(Events::TournamentEvent& current, std::optional<std::string> from);
    // The calibration or leaderboards screen hid.
    void CloseTournamentsScreen() { _isOnTournamentsScreen = false; }
    bool IsOnTournamentsScreen() const { return _isOnTournamentsScreen; }

    bool IsTutorialPopUpShown();
    bool IsBannerShown();
    void ShowTutorialPopUp();
    // The first banner ever shown on this device.
    void OnBannerShown();
    bool IsShowingPromotionPopup() const;
    // Only with autorotation enabled: pins the screen to its present
    // orientation, or lets it rotate again.
    void DisableAutorotation();
    void EnableAutorotation();
    // Not yet shown for the board kind in the current tournament; false
    // for None or without a current tournament.
    bool CanShowPromotionPopup(LeaderboardType type) const;
    // Marks the kind as shown before opening, so that it never comes back
    // in this tournament whatever the player does; nothing for None.
    void ShowPromotionPopup(LeaderboardType type, const Events::TournamentsAvatarInfo& avatarInfo,
                            std::function<void()> onCloseClicked);
    // A current tournament that is not silent, with its bundle loaded.
    bool CanShowUi() const;
    // The name of the banner view's registered template; none without a
    // visible tournament with its bundle, or when the bundle names none.
    // A bundle without a valid banner of the game's type is reported once
    // per controller (the texts of TryGetBannerPath).
    std::optional<std::string> GetBannerTemplate();
    // The banner's template gave no view: reported once per controller.
    void OnBannerNotLoaded();

    Base::Event<> OnBannerHasBeenShown;

private:
    Events::TournamentEvent* Visible() const;
    ITournamentsUiWindows* Windows() const;
    std::optional<std::string> TopScreenId() const;
    void CancelPending();
    void OpenActiveTournamentInfoScreen(Events::TournamentEvent& current,
                                        const std::function<void(const std::string&)>& callback,
                                        std::optional<std::string> from, bool sendRequest,
                                        TournamentsTransition transition);
    void OpenFinishedTournamentInfoScreen(Events::TournamentEvent& current, std::optional<std::string> from);
    bool IsOnline() const;
    void SaveUiData();

    TournamentsUiServices _services;
    bool _isOnTournamentsScreen = false;
    bool _isShowPopUpRequested = false;
    bool _bannerTypeIsNotFoundExceptionSent = false;
    bool _bannerIsNullExceptionSent = false;
    PopUpType _requestedPopUpType = PopUpType::CalibrationPassed;
    std::map<PopUpType, std::unique_ptr<PopUpTypeHandlerBase>> _popUpTypeHandlers;
    // The loading screen under way: its reply subscriptions.
    struct Loading;
    std::shared_ptr<Loading> _loading;
};

} // namespace Corvane::Tallyrun::Tournaments

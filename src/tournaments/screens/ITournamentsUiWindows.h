#pragma once

#include "tournaments/screens/TournamentsUiTypes.h"

#include <functional>
#include <optional>
#include <string>

namespace Corvane::Tallyrun::Tournaments {

// The leaderboards screen as the finish flow reaches it: it plays out the
// finished tournament, then calls `onDone` (the finish popups).
class ILeaderboardsView {
public:
    virtual ~ILeaderboardsView() = default;
    virtual void ProceedTournamentFinished(std::function<void()> onDone) = 0;
};

// The tournament windows over the game's window manager, as the UI
// controller opens them. The windows live a floor above the module; the
// shell hands an implementation in. Every call is made only while
// IsAvailable answers true. Main thread only.
class ITournamentsUiWindows {
public:
    virtual ~ITournamentsUiWindows() = default;

    // The game has a window manager now.
    virtual bool IsAvailable() const = 0;
    // The screen id of the window on top; none without one.
    virtual std::optional<std::string> TopScreenId() const = 0;
    // The leaderboards screen, plain or modal, is anywhere in the stack.
    virtual bool IsLeaderboardsOpen() const = 0;
    // The top window when it is a leaderboards view, else the open
    // leaderboards screen gone back to (the plain one first); null if none.
    virtual ILeaderboardsView* BackToLeaderboards() = 0;
    // The window on top is the avatars promotion popup.
    virtual bool IsShowingPromotionPopup() const = 0;

    virtual void OpenCalibrationScreen(const TournamentUISettings& settings,
                                       TournamentsTransition transition) = 0;
    // `asPopup`: over the window below (a tablet's modal sheet).
    virtual void OpenLeaderboardsScreen(const TournamentUISettings& settings, bool modal, bool asPopup,
                                        TournamentsTransition transition) = 0;
    virtual void OpenCalibrationFinishedPopUp(const TournamentUISettings& settings) = 0;
    virtual void OpenNextTimePopUp(const TournamentUISettings& settings) = 0;
    virtual void OpenMedalsPopUp(const TournamentMedalsPopUpSettings& settings) = 0;
    virtual void OpenAvatarsPopUp(const TournamentAvatarsPopUpSettings& settings) = 0;
    virtual void OpenTutorialPopUp(const TournamentWithStepsSettings& settings) = 0;
    virtual void OpenPromotionPopUp(const TournamentsAvatarsPromotionPopupSettings& settings) = 0;
    // Its back key runs the first button.
    virtual void OpenMessagePopUp(const TournamentsMessagePopUp& popup) = 0;
    // `onClosed` runs once whenever the screen goes: closed by the player
    // (back button or back key), gone back from, or destroyed with its scene.
    virtual void OpenLoadingScreen(std::function<void()> onClosed) = 0;
    // Closes the window on top.
    virtual void GoBack() = 0;
};

} // namespace Corvane::Tallyrun::Tournaments

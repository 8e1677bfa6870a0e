#pragma once

#include "engine/Object.h"
#include "tournaments/screens/ITournamentsUiWindows.h"
#include "tournaments/ui/banner/TournamentsBannerSlot.h"
#include "tournaments/ui/screens/TournamentsScreenServices.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::VaneUI {
class IWindowsManager;
class UiSceneSettings;
class WindowsManager;
} // namespace Corvane::VaneUI

namespace Corvane::Tallyrun::Tournaments {

// The module's windows over the game's windows manager: the calibration
// screen, the leaderboards (full and modal), the tutorial, the avatars
// promotion popup, the finished popups, the kit's message popup and loading
// screen. The module's templates are added to the manager each time it is
// asked for. Main thread only.
class TournamentsUiWindows final : public ITournamentsUiWindows {
public:
    // `windows` answers the loaded scene's manager, null when none.
    explicit TournamentsUiWindows(std::function<VaneUI::IWindowsManager*()> windows);
    ~TournamentsUiWindows() override;

    // The services the windows are opened with; the root comes once it is
    // made (see TournamentsScreenServices).
    TournamentsScreenServices& Services() { return _services; }
    // The menu strip's banner, over the same services.
    TournamentsBannerSlot& Banner() { return _banner; }
    // The game scene's manager, used while the one handed in answers none
    // and the manager lives (the result screen's card opens the sheet there).
    void SetSceneWindows(VaneUI::WindowsManager* windows);

    bool IsAvailable() const override { return Manager() != nullptr; }
    std::optional<std::string> TopScreenId() const override;
    bool IsLeaderboardsOpen() const override;
    ILeaderboardsView* BackToLeaderboards() override;
    bool IsShowingPromotionPopup() const override;

    void OpenCalibrationScreen(const TournamentUISettings& settings,
                               TournamentsTransition transition) override;
    void OpenLeaderboardsScreen(const TournamentUISettings& settings, bool modal, bool asPopup,
                                TournamentsTransition transition) override;
    void OpenCalibrationFinishedPopUp(const TournamentUISettings& settings) override;
    void OpenNextTimePopUp(const TournamentUISettings& settings) override;
    void OpenMedalsPopUp(const TournamentMedalsPopUpSettings& settings) override;
    void OpenAvatarsPopUp(const TournamentAvatarsPopUpSettings& settings) override;
    void OpenTutorialPopUp(const TournamentWithStepsSettings& settings) override;
    void OpenPromotionPopUp(const TournamentsAvatarsPromotionPopupSettings& settings) override;
    void OpenMessagePopUp(const TournamentsMessagePopUp& popup) override;
    void OpenLoadingScreen(std::function<void()> onClosed) override;
    void GoBack() override;

    // The module's own templates, registered once per runtime (again
    // replaces them), and the registry the manager is given.
    static void RegisterTemplates();

private:
    VaneUI::IWindowsManager* Manager() const;

    std::function<VaneUI::IWindowsManager*()> _windows;
    Engine::Handle<VaneUI::WindowsManager> _sceneWindows;
    TournamentsScreenServices _services;
    TournamentsBannerSlot _banner{_services};
    std::shared_ptr<VaneUI::UiSceneSettings> _scene;
};

} // namespace Corvane::Tallyrun::Tournaments

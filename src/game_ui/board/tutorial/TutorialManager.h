#pragma once

#include "base/Event.h"
#include "core/api/GameStartPlacement.h"
#include "engine/Routine.h"
#include "game_ui/board/tutorial/TutorialPlacements.h"
#include "ui/runtime/ProjectScenes.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Corvane::Utils {
class RoutineManager;
}
namespace Corvane::VaneUI {
class IWindowsManager;
}

namespace Corvane::Tallyrun::GameUi {

// Remembers where the current tutorial was started from and takes the
// player back there after a how-to-play tutorial. Made once at start-up and
// kept for the run. Main thread only.
class TutorialManager {
public:
    static constexpr const char* InstallPlacementName = "install";
    static constexpr const char* HowToPlayPlacementName = "howtoplay";
    // The windows a return waits for, by their registered class names: they
    // belong to libraries built on this one.
    static constexpr const char* GameWindowType = "Corvane.Tallyrun.GameUi.GameWindowController";
    static constexpr const char* MainMenuWindowType = "Corvane.Tallyrun.Menus.MainMenuWindowController";
    // A wait for a window gives up after this many frames.
    static constexpr int WindowWaitFrames = 300;

    // The roads back. Every member may be empty: the step it stands for is
    // then skipped (LoadScene and ActiveWindows have defaults).
    struct Services {
        // Prepares a game again without resetting an unfinished default game.
        std::function<void(Gameplay::GameType, std::shared_ptr<Gameplay::IGameData>)> PrepareGame;
        // What the next menu scene opens: a default game, not back from the
        // game screen, no game data.
        std::function<void()> SetDefaultMainWindowArgs;
        // Default: SceneHelper::LoadScene.
        std::function<void(ProjectScenes, std::optional<GameStartPlacement>)> LoadScene;
        // The active scene's window manager, or null. Default: the current
        // scene controller's.
        std::function<VaneUI::IWindowsManager*()> ActiveWindows;
        // Run once the window a return waits for is on top: the game
        // window's settings at once with the board's appear animation
        // skipped; the main menu's settings; the main menu's player tab.
        std::function<void(VaneUI::IWindowsManager&)> OpenGameSettings;
        std::function<void(VaneUI::IWindowsManager&)> OpenMenuSettings;
        std::function<void(VaneUI::IWindowsManager&)> OpenMeTab;
        // Runs the waits for those windows; null: no window is waited for,
        // and the step after the wait is skipped.
        ::Corvane::Utils::RoutineManager* Routines = nullptr;
    };

    // The placement starts as the install placement.
    TutorialManager() : TutorialManager(Services()) {}
    explicit TutorialManager(Services services);

    // None is allowed: a return then does nothing.
    const std::optional<PlacementInfo>& Placement() const { return _placement; }
    void SetPlacement(std::optional<PlacementInfo> placement) { _placement = std::move(placement); }
    bool IsInstallPlacement() const;
    // The placement's analytics name; empty for none.
    std::string PlacementAnalyticsString() const;

    // Raised when the intro tutorial completes.
    Base::Event<>& OnTutorialCompleted() { return _onTutorialCompleted; }
    void InvokeTutorialCompleted() { _onTutorialCompleted.Invoke(); }

    // Back to the placement: the game of a game-screen how-to-play (its
    // settings window open again), the menu with its settings or the
    // player's tab, or the menu with a default game for the install
    // placement. The window waits run on the shared routine host, across
    // the scene change.
    void Return();

private:
    void WaitForWindow(const char* windowType, const std::function<void(VaneUI::IWindowsManager&)>& action,
                       int additionalDelayFrames);
    Engine::Routine WaitForWindowToLoadRoutine(std::string windowType,
                                               std::function<void(VaneUI::IWindowsManager&)> action,
                                               int additionalDelayFrames);
    bool IsOnTop(const std::string& windowType) const;

    Services _services;
    std::optional<PlacementInfo> _placement = InstallPlacement{};
    Base::Event<> _onTutorialCompleted;
};

} // namespace Corvane::Tallyrun::GameUi

/*
 * Return loads the scene that suits the stored placement, then hands a routine the name of the
 * window to wait for and the callback to run on it. The routine polls frame by frame until that
 * window is on top, and gives up with a warning if it doesn't appear. The window manager is asked
 * for anew at each look, because the scene changes while the routine runs. Without a routine host
 * the scene still loads, but no window is waited for.
 */
#include "game_ui/board/tutorial/TutorialManager.h"

#include "base/NullObject.h"
#include "core/di/TypeKey.h"
#include "core/log/Logging.h"
#include "engine/Object.h"
#include "engine/core/RoutineManager.h"
#include "ui/runtime/BaseSceneController.h"
#include "ui/runtime/SceneHelper.h"
#include "ui/windows/IWindowsManager.h"

namespace Corvane::Tallyrun::GameUi {

namespace {

// Frames a return waits before it first looks: the new scene's windows open
// in its first frames.
constexpr int FirstLookFrames = 3;

VaneUI::IWindowsManager* SceneWindows() {
    const BaseSceneController* scene = BaseSceneController::ActualSceneController();
    return scene ? scene->WindowsManager() : nullptr;
}

// A manager that is an engine object may be destroyed while a wait runs
// across a scene change.
bool IsAlive(VaneUI::IWindowsManager* manager) {
    // A null manager stays null through the cast and counts as not alive; one that is no engine
    // object counts as alive whenever it is non-null.
    auto* object = dynamic_cast<Engine::Object*>(manager);
    return manager && (!object || !object->IsDestroyed());
}

} // namespace

TutorialManager::TutorialManager(Services services) : _services(std::move(services)) {
    Base::DefaultTo(_services.LoadScene,
                    [](ProjectScenes scene, std::optional<GameStartPlacement> placement) {
                        SceneHelper::LoadScene(scene, placement);
                    });
    Base::DefaultTo(_services.ActiveWindows, SceneWindows);
}

bool TutorialManager::IsInstallPlacement() const {
    return _placement && std::holds_alternative<InstallPlacement>(*_placement);
}

std::string TutorialManager::PlacementAnalyticsString() const {
    return _placement ? std::string(AnalyticsString(*_placement)) : std::string();
}

void TutorialManager::Return() {
    if (!_placement) {
        return;
    }
    // get_if on a pointer answers null for the other kinds of placement instead of throwing as
    // std::get would.
    if (const auto* game = std::get_if<GameHowToPlayPlacement>(&*_placement)) {
        if (_services.PrepareGame) {
            _services.PrepareGame(game->GameType, game->GameData);
        }
        _services.LoadScene(ProjectScenes::Game, std::nullopt);
        WaitForWindow(GameWindowType, _services.OpenGameSettings, 1);
        return;
    }
    if (_services.SetDefaultMainWindowArgs) {
        _services.SetDefaultMainWindowArgs();
    }
    // The install placement matches neither branch below, so for it the return ends with loading
    // the menu.
    _services.LoadScene(ProjectScenes::Menu, std::nullopt);
    if (std::holds_alternative<MenuHowToPlayPlacement>(*_placement)) {
        WaitForWindow(MainMenuWindowType, _services.OpenMenuSettings, 0);
    } else if (std::holds_alternative<MeHowToPlayPlacement>(*_placement)) {
        WaitForWindow(MainMenuWindowType, _services.OpenMeTab, 0);
    }
}

void TutorialManager::WaitForWindow(const char* windowType,
                                    const std::function<void(VaneUI::IWindowsManager&)>& action,
                                    int additionalDelayFrames) {
    if (_services.Routines) {
        // The routine takes its arguments by value: it outlives this call, so a reference to the
        // action or a pointer into the caller could dangle. It also reads _services through this,
        // so the manager must live as long as its waits.
        _services.Routines->StartCor(WaitForWindowToLoadRoutine(windowType, action, additionalDelayFrames));
    }
}

bool TutorialManager::IsOnTop(const std::string& windowType) const {
    VaneUI::IWindowsManager* manager = _services.ActiveWindows();
    if (!IsAlive(manager)) {
        return false;
    }
    // The class is known by name once a window of it was opened.
    const std::optional<Core::TypeKey> type = Core::TypeKey::ForName(windowType);
    // An unknown type name is not an error here: it only means that no such window has been opened
    // yet, and the wait goes on.
    if (!type || !manager->IsOpened(*type)) {
        return false;
    }
    const VaneUI::WindowControllerPtr top = manager->GetTop();
    // Being open is not enough, since another window may lie over the awaited one.
    return top && type->IsInstanceOfType(top.get());
}

Engine::Routine TutorialManager::WaitForWindowToLoadRoutine(
    std::string windowType, std::function<void(VaneUI::IWindowsManager&)> action, int additionalDelayFrames) {
    co_yield Engine::WaitForFrames{FirstLookFrames};
    int waited = 0;
    while (!IsOnTop(windowType)) {
        // With a limit of 300 the first failed look makes waited 1 and the 300th makes it 300,
        // each followed by another yield; the 301st failed look gives up.
        if (++waited > WindowWaitFrames) {
            Log::Write(Log::LogType::Warning,
                       "[Tutorial] " + windowType + " did not come on top; the return stops there.");
            co_return;
        }
        co_yield nullptr;
    }
    if (additionalDelayFrames > 0) {
        co_yield Engine::WaitForFrames{additionalDelayFrames};
    }
    // Fetched again rather than kept from the last look, as the extra frames may have brought
    // another manager or none.
    VaneUI::IWindowsManager* manager = _services.ActiveWindows();
    if (action && IsAlive(manager)) {
        action(*manager);
    }
}

} // namespace Corvane::Tallyrun::GameUi

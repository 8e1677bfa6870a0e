#pragma once

#include "engine/Behaviour.h"
#include "engine/Routine.h"

namespace Corvane::VaneUI {
class IWindowsManager;
}

namespace Corvane::Tallyrun {

// The base of the scene controllers: remembers the controller of the current
// scene and unloads what the scene opened before the next scene loads
// (SceneHelper::LoadScene calls OnUnload). The scene's window manager comes
// with the window system; until then a controller unloads its own views.
class BaseSceneController : public Engine::Behaviour {
public:
    // The controller that started last; null until the first one starts and
    // again once it is destroyed.
    // The current runtime's.
    static BaseSceneController* ActualSceneController();

    virtual void OnUnload() {}
    // The scene's window manager; null for a scene without one.
    virtual VaneUI::IWindowsManager* WindowsManager() const { return nullptr; }

protected:
    void Start() override;
    void OnDestroy() override;

    // The scene's start: subclasses run the base routine first (yield it).
    virtual Engine::Routine StartRoutine();
    virtual void InitializeUI() {}
};

} // namespace Corvane::Tallyrun

#pragma once

#include "engine/Object.h"
#include "platform/rateus/IRateUsUiAdapter.h"

#include <memory>

namespace Corvane::Tallyrun::Sound {
class IPlaybackController;
}
namespace Corvane::VaneUI {
class IWindowController;
class WindowsManager;
} // namespace Corvane::VaneUI

namespace Corvane::Platform {

// The game's side of the rate-us windows: opens them as popups on the
// windows manager the current scene handed over (nothing opens without one,
// or once that scene is gone) and closes the simple window.
class RateUsUiAdapter final : public IRateUsUiAdapter {
public:
    // The click sound plays on `sounds`; none plays it nowhere.
    explicit RateUsUiAdapter(std::shared_ptr<Tallyrun::Sound::IPlaybackController> sounds);

    // The scene's manager, whose window registries hold both windows.
    void SetWindowsManager(VaneUI::WindowsManager* manager) { _manager = manager; }

    void OpenPopup(const RateUsWindowSettings& settings) override;
    void OpenFilteredPopup(const RateUsWindowSettings& settings) override;
    // Only when the simple window is open; the window below shows again.
    void ClosePopup() override;

private:
    Engine::Handle<VaneUI::WindowsManager> _manager;
    std::shared_ptr<Tallyrun::Sound::IPlaybackController> _sounds;
};

// Either rate-us window.
bool IsRateUsWindow(const VaneUI::IWindowController& window);

} // namespace Corvane::Platform

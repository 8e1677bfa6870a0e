/*
 * Opens and closes the rate-us windows on the current scene's windows manager. Each call reads the
 * manager from its handle afresh, so a scene change between calls is noticed. The open calls pass
 * the settings through and then give the new controller the click sound player.
 */
#include "platform/ui/rateus/RateUsUiAdapter.h"

#include "platform/ui/rateus/RateUsFilteredWindowController.h"
#include "platform/ui/rateus/RateUsWindowController.h"
#include "ui/windows/WindowsManager.h"

namespace Corvane::Platform {

RateUsUiAdapter::RateUsUiAdapter(std::shared_ptr<Tallyrun::Sound::IPlaybackController> sounds)
    : _sounds(std::move(sounds)) {}

void RateUsUiAdapter::OpenPopup(const RateUsWindowSettings& settings) {
    VaneUI::IWindowsManager* manager = _manager.Get();
    if (!manager) {
        return;
    }
    // The sounds go in after Open, because the controller to give them to is what Open returns. If
    // it returns nothing, there is nothing to set.
    if (const auto window = manager->Open<RateUsWindowController>(settings, true)) {
        window->SetSounds(_sounds);
    }
}

void RateUsUiAdapter::OpenFilteredPopup(const RateUsWindowSettings& settings) {
    VaneUI::IWindowsManager* manager = _manager.Get();
    if (!manager) {
        return;
    }
    if (const auto window = manager->Open<RateUsFilteredWindowController>(settings, true)) {
        window->SetSounds(_sounds);
    }
}

void RateUsUiAdapter::ClosePopup() {
    VaneUI::IWindowsManager* manager = _manager.Get();
    // Checks that the window is open first, so calling this twice, or with no popup up, does
    // nothing.
    if (manager && manager->IsOpened<RateUsWindowController>()) {
        manager->Close<RateUsWindowController>(true);
    }
}

bool IsRateUsWindow(const VaneUI::IWindowController& window) {
    // Casting pointers gives null for another window type, where a reference cast would throw.
    return dynamic_cast<const RateUsWindowController*>(&window) != nullptr ||
           dynamic_cast<const RateUsFilteredWindowController*>(&window) != nullptr;
}

} // namespace Corvane::Platform

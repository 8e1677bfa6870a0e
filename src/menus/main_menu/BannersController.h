#pragma once

#include "engine/Behaviour.h"
#include "ui/windows/VaneScreenOrientation.h"

namespace Corvane::Tallyrun::Menus {

// The main menu's banner strip. It holds no banners until the banner
// adapters exist: its row stays empty and takes no room.
class BannersController : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<BannersController>& d) { d.Base<Engine::Behaviour>(); }

    void Initialize() {}
    void Subscribe() {}
    void Unsubscribe() {}
    void OnShow() {}
    void OnHide() {}
    void OnOrientationChanged(VaneUI::VaneScreenOrientation) {}
};

} // namespace Corvane::Tallyrun::Menus

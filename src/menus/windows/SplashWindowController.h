#pragma once

#include "menus/windows/SplashWindowView.h"
#include "ui/windows/WindowControllerBase.h"

namespace Corvane::Tallyrun::Menus {

// The bootstrap scene's splash ("splash_window"), opened as a window while
// start-up finishes. It takes the back key's action away.
class SplashWindowController final : public VaneUI::AbstractWindowController<SplashWindowView> {
public:
    std::string ScreenId() const override { return "splash_window"; }

protected:
    void OnInit() override;
    void OnSubscribe() override {}
};

} // namespace Corvane::Tallyrun::Menus

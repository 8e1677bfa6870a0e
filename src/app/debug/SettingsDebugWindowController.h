#pragma once

#include "app/debug/SettingsDebugWindowView.h"
#include "ui/windows/WindowControllerBase.h"

#include <memory>

namespace Corvane::Tallyrun {

class SettingsDebugController;

// The settings debug page's window ("settings_debug"), opened from the
// settings window of a developer run. Back and the back key return to the
// window below. The page's controller takes the profiles and the
// localisation from the project context when the window is made.
class SettingsDebugWindowController final : public VaneUI::AbstractWindowController<SettingsDebugWindowView> {
public:
    // Throws ArgumentNullException "localizationController" when the
    // project has no localisation.
    SettingsDebugWindowController();
    ~SettingsDebugWindowController() override;

    std::string ScreenId() const override { return "settings_debug"; }

protected:
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    std::unique_ptr<SettingsDebugController> _controller;
};

} // namespace Corvane::Tallyrun

#pragma once

#include "menus/api/SkipTutorialSettings.h"
#include "menus/windows/SkipTutorialWindowView.h"
#include "ui/windows/WindowControllerBase.h"

namespace Corvane::Tallyrun::Menus {

// The popup the tutorial window opens to offer skipping the tutorial
// ("skip_tutorial"). Skip tells the running game to complete the tutorial
// and stays open (the game scene closes it when the tutorial ends); the
// settings' own skip action is not called. Continue calls the settings'
// continue action and goes back.
class SkipTutorialWindowController final : public VaneUI::AbstractWindowController<SkipTutorialWindowView>,
                                           public VaneUI::IOpen<SkipTutorialSettings> {
public:
    std::string ScreenId() const override { return "skip_tutorial"; }
    void Open(const SkipTutorialSettings& value) override { _settings = value; }

    void OnSkip();
    void OnContinue();

protected:
    void OnSubscribe() override;

private:
    SkipTutorialSettings _settings;
};

} // namespace Corvane::Tallyrun::Menus

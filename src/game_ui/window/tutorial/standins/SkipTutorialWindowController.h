#pragma once

#include "menus/api/SkipTutorialSettings.h"
#include "ui/helpers/VaneButton.h"
#include "ui/windows/AbstractWindowView.h"
#include "ui/windows/WindowControllerBase.h"

#include <memory>
#include <optional>
#include <string>

namespace Corvane::VaneUI {
class UiSceneSettings;
}

// A stand-in of the menus' skip-tutorial popup ("skip_tutorial") with its
// contract, under the class name the tutorial window opens it by, until the
// menus' own popup replaces it.
namespace Corvane::Tallyrun::Menus {

class SkipTutorialWindowView final : public VaneUI::AbstractWindowView {
public:
    static void DescribeCopy(Engine::CopyDescription<SkipTutorialWindowView>& d) {
        d.Base<VaneUI::AbstractWindowView>()
            .Reference(&SkipTutorialWindowView::_onSkip)
            .Reference(&SkipTutorialWindowView::_onContinue);
    }

    void SetButtons(UI::VaneButton* onSkip, UI::VaneButton* onContinue) {
        _onSkip = onSkip;
        _onContinue = onContinue;
    }
    void Subscribe(std::function<void()> onSkip, std::function<void()> onContinue);
    using VaneUI::AbstractWindowView::Subscribe;

protected:
    void OnUnsubscribe() override;

private:
    UI::VaneButton* _onSkip = nullptr;
    UI::VaneButton* _onContinue = nullptr;
};

// Skip sends the tutorial's force-complete signal and stays open (the game
// scene closes it when the tutorial ends); continue runs the settings'
// continue action and goes back, closing the popup.
class SkipTutorialWindowController final : public VaneUI::AbstractWindowController<SkipTutorialWindowView>,
                                           public VaneUI::IOpen<SkipTutorialSettings> {
public:
    std::string ScreenId() const override { return "skip_tutorial"; }
    void Open(const SkipTutorialSettings& settings) override { _settings = settings; }

    void OnSkip();
    void OnContinue();

protected:
    void OnSubscribe() override;

private:
    std::optional<SkipTutorialSettings> _settings;
};

namespace SkipTutorialWindowTemplate {

constexpr const char* Name = "SkipTutorialWindowView";

// Registers the builder and makes the controller's class known by its name.
void Register();
// Adds the template to the scene's registry, for phones and tablets.
void AddTo(VaneUI::UiSceneSettings& settings);

} // namespace SkipTutorialWindowTemplate

} // namespace Corvane::Tallyrun::Menus

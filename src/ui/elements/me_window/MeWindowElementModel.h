#pragma once

#include "engine/Object.h"
#include "ui/elements/me_window/MeWindowElementSettings.h"

#include <functional>
#include <memory>

namespace Corvane::VaneUI {
class AbstractWindowContent;
class IShowAnimation;
class IHideAnimation;
} // namespace Corvane::VaneUI

namespace Corvane::UiElements {

class MeWindowControl;
class MeWindowGroupsController;

// The window's record of one element: its settings, its control in the
// list and its page once spawned (the page lives until the element leaves
// the list). Shared by the window's list and its group.
class MeWindowElementModel {
public:
    MeWindowElementModel(MeWindowElementSettingsPtr settings, MeWindowGroupsController* groupsController,
                         std::function<void(MeWindowElementModel&)> pressActionInner)
        : Settings(std::move(settings)), PressActionInner(std::move(pressActionInner)),
          GroupsController(groupsController) {}

    MeWindowElementSettingsPtr Settings;
    // The window's continuation of a tap.
    std::function<void(MeWindowElementModel&)> PressActionInner;
    Engine::Handle<MeWindowControl> SpawnedControl;
    Engine::Handle<VaneUI::AbstractWindowContent> SpawnedContent;
    // Outlives the model (the window's).
    MeWindowGroupsController* GroupsController = nullptr;

    MeWindowControl* Control() const { return SpawnedControl.Get(); }
    VaneUI::AbstractWindowContent* Content() const { return SpawnedContent.Get(); }
    // The page's own animations; taken on tablets only, either may be null.
    VaneUI::IShowAnimation* ShowAnimation() const;
    VaneUI::IHideAnimation* HideAnimation() const;

    bool ShouldSpawnContent() const;
    void InitAnimations();
    // Without an animation: the page's ShowLogic (HideLogic), then onFinish.
    void ShowContentWithAnimation(std::function<void()> onFinish);
    void HideContentWithAnimation(std::function<void()> onFinish);

private:
    bool _hasAnimations = false;
};

using MeWindowElementModelPtr = std::shared_ptr<MeWindowElementModel>;

} // namespace Corvane::UiElements

#pragma once

namespace Corvane::VaneUI {
class UiSceneSettings;
}
namespace Corvane::Tallyrun::Events::Core {
class IEventsFramework;
}

namespace Corvane::Tallyrun::Events::Core::CommonSliderPopupTemplates {

// The tutorial and reward popups' templates, under their default window ids.
inline constexpr const char* Tutorial = "events_tutorial_common";
inline constexpr const char* Reward = "events_reward_common";

// Registers the templates (again replaces them) and adds them to
// `settings` for phones and tablets.
// The popups ask `events` (null: no framework) for their UI and avatars.
void AddTo(VaneUI::UiSceneSettings& settings, IEventsFramework* events);

} // namespace Corvane::Tallyrun::Events::Core::CommonSliderPopupTemplates

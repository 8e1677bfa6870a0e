#pragma once

namespace Corvane::VaneUI {
class UiSceneSettings;
}
namespace Corvane::Tallyrun::Events::Core {
class IEventsFramework;
}

namespace Corvane::Tallyrun::Events::Core::CommonFinishPopupTemplates {

// The finish popup's template, under its default window id, and its
// time-over line's.
inline constexpr const char* Finish = "events_finish_common";
inline constexpr const char* TimeOverLine = "events_finish_common_time_over";

// Registers the templates (again replaces them) and adds the popup to
// `settings` for phones and tablets.
// The popups ask `events` (null: no framework) for their UI and avatars.
void AddTo(VaneUI::UiSceneSettings& settings, IEventsFramework* events);

} // namespace Corvane::Tallyrun::Events::Core::CommonFinishPopupTemplates

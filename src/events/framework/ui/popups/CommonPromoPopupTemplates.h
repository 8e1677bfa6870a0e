#pragma once

namespace Corvane::VaneUI {
class UiSceneSettings;
}
namespace Corvane::Tallyrun::Events::Core {
class IEventsFramework;
}

namespace Corvane::Tallyrun::Events::Core::CommonPromoPopupTemplates {

// The plain promo's template, under its default window id.
inline constexpr const char* Plain = "events_promo_common";
// The gradient promo's (the same default window id, its own template).
inline constexpr const char* Gradient = "events_promo_common_gradient";

// Registers the templates (again replaces them) and adds them to
// `settings` for phones and tablets.
// The popups ask `events` (null: no framework) for their UI and avatars.
void AddTo(VaneUI::UiSceneSettings& settings, IEventsFramework* events);

} // namespace Corvane::Tallyrun::Events::Core::CommonPromoPopupTemplates

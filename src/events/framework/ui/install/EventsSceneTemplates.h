#pragma once

#include "core/di/Bindable.h"

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Corvane::VaneUI {
class UiSceneSettings;
class UiSceneSettingsBase;
} // namespace Corvane::VaneUI

// The window and widget templates the events framework looks up by the names
// of its settings (assets/settings/EventCoreSettings.json), and the common
// popups every event module opens. The game registers them once, when the
// framework is made; a module registers only its own.
namespace Corvane::Tallyrun::Events::Core {
class IEventsFramework;
}

namespace Corvane::Tallyrun::Events::EventsSceneTemplates {

inline constexpr const char* AlertPopup = "events.windows.AlertPopup";
inline constexpr const char* AlertPopupTablet = "events.windows.AlertPopupTablet";
inline constexpr const char* LoadingPopup = "events.windows.LoadingPopup";
inline constexpr const char* LoadingPopupTablet = "events.windows.LoadingPopupTablet";
inline constexpr const char* BaseWidget = "events.widgets.BaseWidget";
inline constexpr const char* PromoWidgetContent = "events.widgets.PromoWidgetContent";
inline constexpr const char* WalletChips = "events.widgets.WalletChips";
inline constexpr const char* RewardBadge = "events.widgets.RewardBadge";
inline constexpr const char* AvatarBadge = "events.avatars.CommonAvatarBadge";

// Registers every template above (again replaces them) and answers the
// events' scene settings with the alert popup's view for the windows
// managers (its controller is the kit's message popup). The result cards'
// clock is the game's drawing from the asset folder `assets` (none: a mark).
std::shared_ptr<VaneUI::UiSceneSettings> RegisterAll(const std::filesystem::path& assets = {});
// Adds the common popups (promo, gradient promo, tutorial, reward, finish,
// gradual-launch locked, avatar promotion and avatar reward), each by its own
// AddTo, asking `events` (the running framework) for their UI and avatars.
void AddCommonPopups(VaneUI::UiSceneSettings& settings, Core::IEventsFramework& events);

} // namespace Corvane::Tallyrun::Events::EventsSceneTemplates

namespace Corvane::Tallyrun::Events {

// What every scene's windows manager adds to its registries so that the
// events' windows open over it: the common popups and alerts, and the
// framework's scene settings (the current event's and type's registries and
// the settings' lists). Bound by the framework's installer.
struct EventsSceneSettings final : public virtual ::Corvane::Core::Bindable {
    explicit EventsSceneSettings(std::vector<std::shared_ptr<VaneUI::UiSceneSettingsBase>> registries)
        : Registries(std::move(registries)) {}
    std::vector<std::shared_ptr<VaneUI::UiSceneSettingsBase>> Registries;
};

} // namespace Corvane::Tallyrun::Events

#pragma once

#include "ui/windows/DeviceTemplates.h"
#include "ui/windows/UiSceneSettingsLookupOnly.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>

namespace Corvane::Tallyrun::Events::Core {

namespace Settings {
class EventCoreSettingsSceneScriptable;
}

// The events' window templates as the framework's scene settings answer
// them: the current event's registry first, then its type's, and for view
// controllers the settings' own lists (tablet first on a tablet, then the
// phone list). The current event changes only with SetCurrent; removing a
// registry does not clear it. Main thread only.
class EventsUiSceneSettingsProcessor final : public VaneUI::UiSceneSettingsLookupOnly {
public:
    struct EventTypeSettings {
        std::shared_ptr<VaneUI::UiSceneSettingsBase> SelfSettings;
        std::map<std::uint32_t, std::shared_ptr<VaneUI::UiSceneSettingsBase>> EventsSettings;
    };
    struct Current {
        VaneUI::UiSceneSettingsBase* Type = nullptr;
        VaneUI::UiSceneSettingsBase* Event = nullptr;
    };

    ~EventsUiSceneSettingsProcessor() override;

    // Keeps `settings` (may be null) and makes it ask this processor; this
    // processor outlives it or is unset from it by the next Initialize.
    void Initialize(std::shared_ptr<Settings::EventCoreSettingsSceneScriptable> settings);
    void SetCurrent(std::uint32_t eventType, std::uint32_t eventId) {
        _currentEventType = eventType, _currentEventId = eventId;
    }
    void AddSettingsSub(std::uint32_t eventType, std::shared_ptr<VaneUI::UiSceneSettingsBase> settings);
    void AddSettingsEvent(std::uint32_t eventType, std::uint32_t eventId,
                          std::shared_ptr<VaneUI::UiSceneSettingsBase> settings);
    void RemoveSettingsEvent(std::uint32_t eventType, std::uint32_t eventId);
    // Both none unless the current type has an entry; the event's only when
    // the current id is not 0 and has a registry.
    Current GetCurrent() const;

    VaneUI::AbstractWindowViewController* GetViewController(const Corvane::Core::TypeKey& type,
                                                            bool isTablet) override;
    Engine::GameObject* GetTemplate(const Corvane::Core::TypeKey& type, bool isTablet) override;
    using VaneUI::UiSceneSettingsLookupOnly::GetTemplate;
    VaneUI::AbstractWindowView* GetView(const Corvane::Core::TypeKey& type, bool isTablet,
                                        VaneUI::VaneScreenOrientation orientation) override;

private:
    // The current event's registry, then its type's; the first non-null answer.
    template <typename Ask>
    auto AskCurrent(Ask ask) -> decltype(ask(std::declval<VaneUI::UiSceneSettingsBase&>()));
    // The settings' list of view controllers for a device, loaded on first use.
    const VaneUI::DeviceTemplates& List(bool isTablet);

    std::map<std::uint32_t, EventTypeSettings> _subsSettings;
    std::shared_ptr<Settings::EventCoreSettingsSceneScriptable> _settings;
    std::uint32_t _currentEventType = 0;
    std::uint32_t _currentEventId = 0;
    std::optional<VaneUI::DeviceTemplates> _vcsPhone;
    std::optional<VaneUI::DeviceTemplates> _vcsTablet;
};

} // namespace Corvane::Tallyrun::Events::Core

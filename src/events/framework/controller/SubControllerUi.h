/*
 * Stores the settings and services the events' interface needs and hands them back through
 * getters, doing no work with them itself.
 */
#pragma once

#include <memory>

#include "events/framework/controller/EventsAdapters.h"
#include "events/framework/settings/EventCoreSettingsScriptable.h"
#include "platform/api/IVaneZendesk.h"

namespace Corvane::Tallyrun::Events::Core {

class EventsController;

// The framework's door to the events' windows and popups.
// Until its own work lands it keeps what Initialize hands it.
class SubControllerUi {
public:
    explicit SubControllerUi(EventsController& controller) : _controller(&controller) {}

    // The two settings objects are shared, so they live at least as long as this holds them. The
    // adapter and the support service are kept as plain pointers and must outlive this object or
    // its last use of them.
    void Initialize(std::shared_ptr<Settings::EventCoreSettingsSceneScriptable> scene, std::shared_ptr<const Settings::EventCoreSettingsUiScriptable> ui, IEventsAdapterUi& adapterUi, Platform::IVaneZendesk& zendesk) {
        _sceneSettings = std::move(scene);
        _uiSettings = std::move(ui);
        _adapterUi = &adapterUi;
        _zendesk = &zendesk;
    }

    // The scene settings can be changed through this pointer, the UI settings below cannot; both
    // are null before Initialize.
    const std::shared_ptr<Settings::EventCoreSettingsSceneScriptable>& SceneSettings() const { return _sceneSettings; }
    const std::shared_ptr<const Settings::EventCoreSettingsUiScriptable>& UiSettings() const { return _uiSettings; }
    IEventsAdapterUi* AdapterUi() const { return _adapterUi; }
    Platform::IVaneZendesk* Zendesk() const { return _zendesk; }

private:
    EventsController* _controller;
    std::shared_ptr<Settings::EventCoreSettingsSceneScriptable> _sceneSettings;
    std::shared_ptr<const Settings::EventCoreSettingsUiScriptable> _uiSettings;
    IEventsAdapterUi* _adapterUi = nullptr;
    Platform::IVaneZendesk* _zendesk = nullptr;
};

} // namespace Corvane::Tallyrun::Events::Core

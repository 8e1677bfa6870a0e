/*
 * Finds window templates by asking registries from the most specific to the most general.
 * Registries are filed by event type and event id, and SetCurrent chooses which of them a lookup
 * sees. View controllers have a further fallback in two device lists, built from the settings on
 * first need and kept until Initialize replaces the settings.
 */
#include "events/framework/ui/windows/EventsUiSceneSettingsProcessor.h"

#include "core/log/Logging.h"
#include "engine/TemplateRegistry.h"
#include "events/framework/ui/settings_scene/EventCoreSettingsSceneScriptable.h"

namespace Corvane::Tallyrun::Events::Core {

EventsUiSceneSettingsProcessor::~EventsUiSceneSettingsProcessor() {
    // The settings are shared and may live longer than this object, so their pointer back to it is
    // cleared.
    if (_settings)
        _settings->SetProcessor(nullptr);
}

void EventsUiSceneSettingsProcessor::Initialize(
    std::shared_ptr<Settings::EventCoreSettingsSceneScriptable> settings) {
    // Has to come before the move below, after which the old settings can't be reached from here.
    // Passing the same settings again works: the pointer is cleared, then set again.
    if (_settings)
        _settings->SetProcessor(nullptr);
    _settings = std::move(settings);
    // The lists hold names from the previous settings; emptying them makes List read the new ones.
    _vcsPhone.reset();
    _vcsTablet.reset();
    if (_settings)
        _settings->SetProcessor(this);
}

void EventsUiSceneSettingsProcessor::AddSettingsSub(std::uint32_t eventType,
                                                    std::shared_ptr<VaneUI::UiSceneSettingsBase> settings) {
    // Creates the type's entry if needed, so a type and its events can be added in either order.
    // Adding again replaces the registry.
    _subsSettings[eventType].SelfSettings = std::move(settings);
}

void EventsUiSceneSettingsProcessor::AddSettingsEvent(std::uint32_t eventType, std::uint32_t eventId,
                                                      std::shared_ptr<VaneUI::UiSceneSettingsBase> settings) {
    _subsSettings[eventType].EventsSettings[eventId] = std::move(settings);
}

void EventsUiSceneSettingsProcessor::RemoveSettingsEvent(std::uint32_t eventType, std::uint32_t eventId) {
    // Erases just the event's registry; the type's entry and its own registry stay.
    if (auto type = _subsSettings.find(eventType); type != _subsSettings.end())
        type->second.EventsSettings.erase(eventId);
}

EventsUiSceneSettingsProcessor::Current EventsUiSceneSettingsProcessor::GetCurrent() const {
    // Type 0 means that no event is current.
    if (_currentEventType == 0)
        return {};
    auto type = _subsSettings.find(_currentEventType);
    if (type == _subsSettings.end())
        return {};
    // The type's pointer is null when only events were added for it. These are raw pointers into
    // shared registries, so don't keep them past a change to the map.
    Current current{type->second.SelfSettings.get(), nullptr};
    if (_currentEventId != 0)
        if (auto event = type->second.EventsSettings.find(_currentEventId);
            event != type->second.EventsSettings.end())
            current.Event = event->second.get();
    return current;
}

template <typename Ask>
auto EventsUiSceneSettingsProcessor::AskCurrent(Ask ask)
    -> decltype(ask(std::declval<VaneUI::UiSceneSettingsBase&>())) {
    const Current current = GetCurrent();
    // A registry that answers null doesn't end the search; the next one is asked.
    for (auto* registry : {current.Event, current.Type})
        if (registry)
            if (auto* found = ask(*registry))
                return found;
    return nullptr;
}

const VaneUI::DeviceTemplates& EventsUiSceneSettingsProcessor::List(bool isTablet) {
    auto& list = isTablet ? _vcsTablet : _vcsPhone;
    // A list counts as built even when it is empty, so a template registered later is not picked
    // up until Initialize resets it.
    if (!list) {
        const auto device = isTablet ? Engine::DeviceKind::Tablet : Engine::DeviceKind::Phone;
        list.emplace(device);
        if (_settings) {
            for (const auto& name : isTablet ? _settings->VcsTablet() : _settings->VcsPhone()) {
                if (Engine::TemplateRegistry::Find(name))
                    list->AddViewController(Engine::TemplateReference::ByName(name));
                else
                    Log::Write(Log::LogType::Warning,
                               "Events: the window template " + name +
                                   " is not registered; the events' list leaves it out.");
            }
        }
    }
    return *list;
}

VaneUI::AbstractWindowViewController*
EventsUiSceneSettingsProcessor::GetViewController(const Corvane::Core::TypeKey& type, bool isTablet) {
    if (auto* found =
            AskCurrent([&](VaneUI::UiSceneSettingsBase& r) { return r.GetViewController(type, isTablet); }))
        return found;
    if (isTablet)
        if (auto* found = List(true).GetViewController(type))
            return found;
    return List(false).GetViewController(type);
}

Engine::GameObject* EventsUiSceneSettingsProcessor::GetTemplate(const Corvane::Core::TypeKey& type,
                                                                bool isTablet) {
    // Has no fallback to the device lists: null when neither registry answers.
    return AskCurrent([&](VaneUI::UiSceneSettingsBase& r) { return r.GetTemplate(type, isTablet); });
}

VaneUI::AbstractWindowView*
EventsUiSceneSettingsProcessor::GetView(const Corvane::Core::TypeKey& type, bool isTablet,
                                        VaneUI::VaneScreenOrientation orientation) {
    return AskCurrent([&](VaneUI::UiSceneSettingsBase& r) { return r.GetView(type, isTablet, orientation); });
}

} // namespace Corvane::Tallyrun::Events::Core

#pragma once

#include "base/Subscription.h"
#include "events/framework/common/CommonEventSoundsController.h"
#include "events/framework/common/ICommonEventPackages.h"
#include "events/framework/contract/EventTypeControllerBase.h"
#include "events/holiday/HolidaySavedData.h"
#include "events/holiday/event/IHolidayWindows.h"
#include "events/holiday/event/PreparationEvent.h"
#include "events/holiday/module/EventPreparationSettings.h"
#include "events/holiday/module/PreparationProviders.h"
#include "events/holiday/packages/IHolidayShowRequests.h"
#include "platform/api/IVaneAppController.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::LocalDataStorage {
class LocalStorage;
}
namespace Corvane::Platform {
class IConfigController;
}

namespace Corvane::Tallyrun::Events::Preparation {

class IHolidayPackageAssets;
class SubControllerLevels;
class SubControllerProcessor;

// What the game hands the module once, at start-up. The references outlive
// the controller.
struct EventPreparationControllerInitializationData {
    Platform::IVaneAppInfo& AppController;
    Platform::IConfigController& ConfigController;
    LocalDataStorage::LocalStorage& LocalStorage;
    EventPreparationSettings Settings;
    // Game types whose won games (any-level events) and matches
    // (score-points events) count.
    std::vector<std::int32_t> GameModesAnyLevels;
    std::vector<std::int32_t> GameModesScorePoints;
    bool IsEnabledDefaultValue = true;
    // Where the events' sound sets are registered; null: the game's sound engine.
    std::shared_ptr<Core::IEventSounds> Sounds;
    // The package store and the packages' assets; null: the framework's
    // (its packages sub-controller and bundle reader).
    Core::ICommonEventPackages* Packages = nullptr;
    IHolidayPackageAssets* Assets = nullptr;
};

// The holiday module as the events framework holds it (type 101, "holiday",
// "2.7.1", folder "com.corvane.event.preparation"). It owns the module's
// saved files and, once initialized with the framework's timers, the
// processor that runs the events. A module switched off remotely
// ("events_preparation_enabled" other than 1) opens no file, registers no
// feature and runs no event. The game keeps one in its project context for
// the whole run. Main thread.
class EventPreparationController final : public Core::EventTypeControllerBase {
public:
    static constexpr std::uint32_t TypeId = 101;
    static constexpr const char* TypeName = "holiday";
    static constexpr const char* EnableKey = "events_preparation_enabled";
    static constexpr const char* ClickSound = "um_ev_preparation_click";

    explicit EventPreparationController(EventPreparationControllerInitializationData initializationData);
    ~EventPreparationController() override;

    std::string EventTypeName() const override { return TypeName; }
    std::uint32_t EventTypeId() const override { return TypeId; }
    std::string Version() const override;
    std::string ModuleDirectory() const override { return HolidaySavedData::ModuleFolder; }
    Core::IEventTypeProviderBanner& ProviderBanner() override { return _providers; }
    Core::IEventTypeProviderUi& ProviderUi() override { return _providers; }
    Core::IEventTypeProviderLevels& ProviderLevels() override { return _providers; }
    Core::IEventTypeProviderEventsStates& ProviderEventsStates() override { return _providers; }
    void SetEvents(const std::optional<Core::ConfiguredEvents>& events) override;
    // Ids of the events cached as Active.
    std::vector<std::uint32_t> GetCachedEvents() override;
    // A new session lets every event report its banner again.
    void OnSessionStateChanged(Platform::VaneSessionState state) override;

    // Null before Initialize, while disabled, or without the framework's timers.
    SubControllerProcessor* Processor() { return _processor.get(); }
    const EventPreparationSettings& Settings() const { return _initializationData.Settings; }
    // The event's play request (none for an unknown event or one whose
    // progress counts no event level), raised to the game through the
    // levels provider. True when a request went out.
    bool RequestLevel(std::uint32_t eventId, std::optional<ScreenRect> playButton = std::nullopt);

    // The event's sounds, registered per (event id, package type) under the
    // marker "_{event}_{part}".
    bool HasSound(std::uint32_t eventId, Core::Records::EventPackageType part, const std::string& id) const;
    void PlaySound(std::uint32_t eventId, Core::Records::EventPackageType part, const std::string& id) const;
    void PlayClickSound(std::uint32_t eventId) const;

protected:
    bool CheckIsEnabled() override;
    bool OnInitialize() override;

private:
    using SoundKey = std::pair<std::uint32_t, std::uint32_t>;

    PreparationEvent::Deps EventDeps(IHolidayEventTrackers& trackers);
    Core::ICommonEventPackages* Packages();
    IHolidayPackageAssets* Assets();
    void RegisterSettings(std::uint32_t eventId, HolidaySettingsKind kind, Core::Records::EventPackageType part,
                          const nlohmann::json& settings);
    void UnregisterSettings(std::uint32_t eventId, HolidaySettingsKind kind, Core::Records::EventPackageType part);

    EventPreparationControllerInitializationData _initializationData;
    HolidaySavedData _saved;
    PreparationProviders _providers;
    LoggingShowRequests _show;
    LoggingHolidayWindows _windows;
    Core::CommonEventSoundsControllerParted _sounds;
    std::shared_ptr<Core::IEventSounds> _playback;
    // Ids of each registered set, marked.
    std::map<SoundKey, std::vector<std::string>> _soundIds;
    std::optional<Core::SubControllerPackagesDoor> _packagesDoor;
    std::unique_ptr<IHolidayPackageAssets> _assets;
    std::unique_ptr<SubControllerProcessor> _processor;
    std::unique_ptr<SubControllerLevels> _levels;
    std::vector<Base::Subscription> _subscriptions;
};

} // namespace Corvane::Tallyrun::Events::Preparation

#pragma once

#include "events/framework/contract/EventTypeControllerBase.h"
#include "events/holiday/module/EventPreparationSettings.h"
#include "session/api/events/EventPlayRequest.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::LocalDataStorage {
class LocalStorage;
}
namespace Corvane::Platform {
class IConfigController;
class IVaneAppInfo;
} // namespace Corvane::Platform
namespace Corvane::Tallyrun::Events::Core {
class ICommonEventPackages;
class IEventSounds;
} // namespace Corvane::Tallyrun::Events::Core

namespace Corvane::Tallyrun::Events::Preparation {

class HolidaySavedData;

class EventPreparationController;
class IHolidayPackageAssets;
class IHolidayScreens;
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
    // Makes the module's screens over the controller, once, as it is built;
    // empty: no screens (requests are logged, the UI answers are quiet).
    std::function<std::unique_ptr<IHolidayScreens>(EventPreparationController&)> MakeScreens;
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
    std::string ModuleDirectory() const override;
    Core::IEventTypeProviderBanner& ProviderBanner() override;
    Core::IEventTypeProviderUi& ProviderUi() override;
    Core::IEventTypeProviderLevels& ProviderLevels() override;
    Core::IEventTypeProviderEventsStates& ProviderEventsStates() override;
    void SetEvents(const std::optional<Core::ConfiguredEvents>& events) override;
    // Ids of the events cached as Active.
    std::vector<std::uint32_t> GetCachedEvents() override;
    // A new session lets every event report its banner again.
    void OnSessionStateChanged(Platform::VaneSessionState state) override;

    // Null before Initialize, while disabled, or without the framework's timers.
    SubControllerProcessor* Processor();
    // The screens the game made; null without any.
    IHolidayScreens* Screens();
    // The framework's sub-controllers handed to Initialize (all null before).
    const Core::EventInitializationData& Framework() const { return CoreInitializationData(); }
    const EventPreparationSettings& Settings() const { return _initializationData.Settings; }
    // The event's play request, raised to the game through the levels
    // provider; nothing for an unknown event or one without a prepared
    // balance. True when a request went out.
    bool RequestLevel(std::uint32_t eventId, std::optional<ScreenRect> playButton = std::nullopt);

    // The event's sounds, registered per (event id, package type) under the
    // marker "_{event}_{part}".
    bool HasSound(std::uint32_t eventId, Core::Records::EventPackageType part, const std::string& id) const;
    void PlaySound(std::uint32_t eventId, Core::Records::EventPackageType part, const std::string& id) const;
    void PlayClickSound(std::uint32_t eventId) const;
    // Stops the event screen's sounds of the event's Resources package.
    void StopAllSounds(std::uint32_t eventId) const;
    // The module's saved files; null before initialisation.
    HolidaySavedData* SavedData();

protected:
    bool CheckIsEnabled() override;
    bool OnInitialize() override;

private:
    // What the controller owns: its saved files, providers, sounds and,
    // once initialized, the processor and the levels door.
    struct Parts;

    Core::ICommonEventPackages* Packages();
    IHolidayPackageAssets* Assets();

    EventPreparationControllerInitializationData _initializationData;
    std::unique_ptr<Parts> _parts;
};

} // namespace Corvane::Tallyrun::Events::Preparation

#pragma once

#include "base/Subscription.h"
#include "events/croco_quest/levels/SubControllerLevels.h"
#include "events/croco_quest/module/CrocoQuestControllerInitializationData.h"
#include "events/croco_quest/module/CrocoQuestEventsProcessor.h"
#include "events/croco_quest/module/CrocoQuestQuietScreens.h"
#include "events/croco_quest/module/SubControllerCommonData.h"
#include "events/croco_quest/records/CrocoQuestConstants.h"
#include "events/framework/common/EventKitInstanceSlot.h"
#include "events/framework/common/EventKitPackagesDoor.h"
#include "events/framework/contract/EventTypeControllerBase.h"
#include "events/framework/ui/themes/CommonEventThemesController.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::CrocoQuest {

// The module's root as the events framework holds it (type 106,
// "croco-quest", "1.8.0"): its saved data, its events and their races. A
// disabled module (remote switch other than 1) opens no file and registers
// nothing. The first controller of the runtime is Instance() until it is
// destroyed. Main thread.
class CrocoQuestController final : public Core::EventTypeControllerBase {
public:
    explicit CrocoQuestController(CrocoQuestControllerInitializationData initializationData);
    ~CrocoQuestController() override;
    CrocoQuestController(const CrocoQuestController&) = delete;
    CrocoQuestController& operator=(const CrocoQuestController&) = delete;

    // Null when the runtime has none.
    static CrocoQuestController* Instance();

    std::string EventTypeName() const override;
    std::uint32_t EventTypeId() const override { return Constants::Module::EventTypeId; }
    std::string Version() const override;
    std::string ModuleDirectory() const override;
    Core::IEventTypeProviderBanner& ProviderBanner() override {
        return _initializationData.Banner ? *_initializationData.Banner : _quiet;
    }
    Core::IEventTypeProviderUi& ProviderUi() override {
        return _initializationData.Ui ? *_initializationData.Ui : _quiet;
    }
    Core::IEventTypeProviderLevels& ProviderLevels() override { return _levels; }
    Core::IEventTypeProviderEventsStates& ProviderEventsStates() override { return _processor; }
    void SetEvents(const std::optional<Core::ConfiguredEvents>& events) override;
    // Ids of every event held, in creation order.
    std::vector<std::uint32_t> GetCachedEvents() override;
    // "started" lets every event's banner report its next show again.
    void OnSessionStateChanged(Platform::VaneSessionState state) override;

    // (found, paused): paused while the retry runs; (false, false) for an
    // unknown id.
    std::pair<bool, bool> TryGetEventPausedState(std::uint32_t eventId) const;
    // The player's segment for a new event; 0 before Initialize.
    std::uint8_t GetSegment() const;
    const CrocoQuestSettings& Settings() const { return _initializationData.Settings; }
    SubControllerCommonData& CommonData() { return _commonData; }
    CrocoQuestEventsProcessor& Processor() { return _processor; }
    // The races' draws, also the event screen's for its fallen markers.
    IRaceRandom& RaceRandom() {
        return _initializationData.Random ? *_initializationData.Random : _clockRandom;
    }
    SubControllerLevels& Levels() { return _levels; }
    // The framework's services the events register with; all null before
    // Initialize.
    const CrocoQuestRegistrarServices& Services() const { return _registrarServices; }
    // The events' package bundles (the game's, or those handed in); null
    // before Initialize.
    Core::ICommonEventBundles* Bundles();
    ICrocoWindows& Windows() {
        return _initializationData.Windows ? *_initializationData.Windows : _noWindows;
    }
    // The record is filed for good and its packages, current and updates, removed.
    void TerminateEvent(const std::shared_ptr<CrocoQuestEventMetaData>& meta);
    // For a host whose players saw the welcome popup elsewhere: the next
    // Initialize marks it shown for the module (the game does not call it).
    void MigrateWelcomePopupShowState() { _isWelcomePopupMigration = true; }

protected:
    bool CheckIsEnabled() override;
    bool OnInitialize() override;

private:
    Core::ICommonEventPackages* Packages();
    std::shared_ptr<CrocoQuestEvent> MakeEvent(const Core::Records::MasterConfigEvent& config,
                                               std::shared_ptr<CrocoQuestEventMetaData> meta);
    // A terminated event asks from inside its own call: its last reference
    // goes at the next drain of the main-thread queue.
    void DropEvent(std::uint32_t eventId);

    CrocoQuestControllerInitializationData _initializationData;
    SubControllerCommonData _commonData;
    CrocoQuestEventsProcessor _processor;
    SubControllerLevels _levels;
    CrocoQuestQuietScreens _quiet;
    Core::CommonEventThemesController _themes{Constants::Module::EventTypeId};
    Core::CommonEventSoundsControllerSimple _sounds;
    // Filled from the framework's services in Initialize.
    CrocoQuestRegistrarServices _registrarServices;
    CrocoNoWindows _noWindows;
    ClockRaceRandom _clockRandom;
    bool _isWelcomePopupMigration = false;
    Core::EventKitPackagesDoor<Core::ICommonEventPackages, Core::SubControllerPackagesDoor> _packagesDoor;
    Core::EventKitPackagesDoor<Core::ICommonEventBundles, Core::CommonEventPackagesBundles> _bundles;
    Core::EventKitInstanceSlot<CrocoQuestController> _slot;
};

} // namespace Corvane::Tallyrun::Events::CrocoQuest

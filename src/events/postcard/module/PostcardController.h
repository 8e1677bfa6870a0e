#pragma once

#include "base/Event.h"
#include "events/framework/common/EventKitInstanceSlot.h"
#include "events/framework/common/EventKitPackagesDoor.h"
#include "events/framework/common/ICommonEventPackages.h"
#include "events/framework/contract/EventTypeControllerBase.h"
#include "events/postcard/levels/SubControllerLevels.h"
#include "events/postcard/module/PostcardControllerInitializationData.h"
#include "events/postcard/module/PostcardEventsProcessor.h"
#include "events/postcard/module/PostcardQuietParts.h"
#include "events/postcard/module/PostcardSavedData.h"
#include "events/postcard/module/SubControllerCommonData.h"
#include "events/postcard/services/SubControllerExternalAnimations.h"
#include "events/postcard/sync/PostcardSyncOperations.h"
#include "events/postcard/validation/IPostcardPackageAssets.h"
#include "storage/legacy/LiveOpsController.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::Postcard {

// The module's root as the events framework holds it (type 107, "postcard",
// "1.4.2"): its saved data, its events, their levels and banners, and the
// cloud-sync operations. A disabled module (remote switch other than 1)
// opens no file, migrates nothing and registers nothing. The first
// controller of the runtime is Instance() until it is destroyed. Main thread.
class PostcardController final : public Core::EventTypeControllerBase {
public:
    explicit PostcardController(PostcardControllerInitializationData initializationData);
    ~PostcardController() override;
    PostcardController(const PostcardController&) = delete;
    PostcardController& operator=(const PostcardController&) = delete;

    // Null when the runtime has none.
    static PostcardController* Instance();

    std::string EventTypeName() const override;
    std::uint32_t EventTypeId() const override;
    std::string Version() const override;
    std::string ModuleDirectory() const override;
    Core::IEventTypeProviderBanner& ProviderBanner() override { return *_banners; }
    Core::IEventTypeProviderUi& ProviderUi() override {
        return _initializationData.Ui ? *_initializationData.Ui : _quietUi;
    }
    Core::IEventTypeProviderLevels& ProviderLevels() override { return _levels; }
    Core::IEventTypeProviderEventsStates& ProviderEventsStates() override { return _processor; }
    void SetEvents(const std::optional<Core::ConfiguredEvents>& events) override;
    // Live events in the processor's order, then cached metas that came
    // from sync and are not live.
    std::vector<std::uint32_t> GetCachedEvents() override;
    // Every state reaches the saved files; "started" also lets every
    // event's banner report its next show again.
    void OnSessionStateChanged(Platform::VaneSessionState state) override;

    // The older progress taken over at the next OnInitialize of an enabled
    // module, unless the common data records it done; `onApplied` runs once
    // it was.
    void SetMigrationData(LiveOps::PostcardMigrationData data, std::function<void()> onApplied);

    // An unknown id: EventFinished.
    NextLevels GetNextLevels(std::uint32_t eventId, std::size_t limit);
    // The player's segment for a new event; 0 before Initialize.
    std::uint8_t GetSegment() const;

    const PostcardSettingsScriptable& Settings() const { return _initializationData.Settings; }
    SubControllerCommonData& CommonData() { return _commonData; }
    PostcardEventsProcessor& Processor() { return _processor; }
    SubControllerLevels& Levels() { return _levels; }
    PostcardSyncOperations& Sync() { return _sync; }
    // The events' package assets: the given ones, else the framework's saved
    // packages once initialised; null before.
    IPostcardPackageAssets* Assets();
    // The framework's texts, which the module's views read; null before Initialize.
    Core::SubControllerLocalization* FrameworkTexts() const { return CoreInitializationData().Localization; }
    // The framework's UI and avatars; null before Initialize.
    Core::SubControllerUi* CoreUi() const { return CoreInitializationData().Ui; }
    Core::SubControllerAvatars* CoreAvatars() const { return CoreInitializationData().Avatars; }
    // The framework's awards for views that may outlive it; empty before Initialize.
    std::weak_ptr<Core::SubControllerThemes> ThemesHandle() const {
        return CoreInitializationData().ThemesHandle;
    }
    std::weak_ptr<Core::SubControllerAwards> AwardsHandle() const {
        return CoreInitializationData().AwardsHandle;
    }
    // The module's texts, themes and sounds; each null before Initialize or
    // without the framework's texts.
    PostcardFronts Fronts() const { return _registrations ? _registrations->Fronts() : PostcardFronts{}; }
    IPostcardWindows& Windows() {
        return _initializationData.Windows ? *_initializationData.Windows : _noWindows;
    }
    // The event leaves the processor, its record is filed and its widget withdrawn.
    void TerminateEvent(PostcardEvent& event);
    // The record is filed for good and its packages, current and updates, removed.
    void TerminateEvent(const std::shared_ptr<PostcardEventMetaData>& meta);

protected:
    bool CheckIsEnabled() override;
    bool OnInitialize() override;

private:
    Core::ICommonEventPackages* Packages();
    // A file of a package by its name hash; none without the store or the file.
    std::optional<Core::LevelPackBytes> LevelPackBytes(std::uint32_t type, std::uint32_t id,
                                                       std::uint32_t hash) const;
    std::shared_ptr<PostcardEvent> MakeEvent(const Core::Records::MasterConfigEvent& config,
                                             std::shared_ptr<PostcardEventMetaData> meta);
    std::optional<PostcardLevelsTarget> FindTarget(std::uint32_t eventId);
    std::vector<const IPostcardEventParts*> LiveParts() const;
    std::vector<IPostcardSyncEvent*> LiveSyncEvents() const;
    void TerminateEvents();

    PostcardControllerInitializationData _initializationData;
    Base::Event<Platform::VaneSessionState> _sessions;
    PostcardSavedData _saved;
    SubControllerCommonData _commonData;
    // Before the processor: its events hold it until they go.
    std::unique_ptr<IPostcardEventRegistrations> _registrations;
    PostcardEventsProcessor _processor;
    std::unique_ptr<IPostcardBanners> _banners;
    PostcardQuietUi _quietUi;
    SubControllerLevels _levels;
    SubControllerExternalAnimations _animations;
    PostcardQuietRegistrations _quietRegistrations;
    PostcardNoWindows _noWindows;
    PostcardSyncOperations _sync;
    std::optional<LiveOps::PostcardMigrationData> _migrationData;
    std::function<void()> _onMigrationApplied;
    Core::EventKitPackagesDoor<Core::ICommonEventPackages, Core::SubControllerPackagesDoor> _packagesDoor;
    std::unique_ptr<IPostcardPackageAssets> _assets;
    Core::EventKitInstanceSlot<PostcardController> _slot{*this, false};
};

} // namespace Corvane::Tallyrun::Events::Postcard

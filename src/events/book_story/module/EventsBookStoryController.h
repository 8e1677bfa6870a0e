#pragma once

#include "base/Subscription.h"
#include "events/book_story/balance/SubControllerVariants.h"
#include "events/book_story/event/IBookWindows.h"
#include "events/book_story/levels/SubControllerLevels.h"
#include "events/book_story/module/BookPackagesDoor.h"
#include "events/book_story/module/BookQuietProviders.h"
#include "events/book_story/module/BookStorySavedData.h"
#include "events/book_story/module/EventsBookStorySettings.h"
#include "events/book_story/module/IBookScreens.h"
#include "events/book_story/module/SubControllerProcessor.h"
#include "events/book_story/module/SubControllerSounds.h"
#include "events/book_story/packages/SubControllerPackageAssets.h"
#include "events/framework/common/EventKitInstanceSlot.h"
#include "events/framework/contract/EventTypeControllerBase.h"
#include "session/api/platform/IConfigController.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::BookStory {

// The book story module as the events framework sees it: type 103, "book",
// "1.7.4". It owns the module's saved data, its processor and levels
// provider. Without its screens (`Screens` null) the banner
// and screen providers answer nothing and no window opens (BookNoWindows).
// Instance() is the controller of the current runtime while it lives. The
// game keeps one in its project context for the whole run. Main thread.
class EventsBookStoryController final : public Core::EventTypeControllerBase {
public:
    // Expires with the controller: what may outlive it (a result-screen card
    // at the game's end) checks it before reaching in.
    std::weak_ptr<const void> Lifetime() const { return _lifetime; }
    struct InitializationData {
        // Both outlive the controller.
        Platform::IConfigController& ConfigController;
        LocalDataStorage::LocalStorage& Storage;
        EventsBookStorySettings Settings;
        // Game types whose games count in the any-level mode (the game passes none).
        std::vector<std::int32_t> GameModes;
        bool IsEnabledDefaultValue = true;
        // The app's session states; null: none arrive. Outlives the controller.
        Base::Event<Platform::VaneSessionState>* SessionStateChanged = nullptr;
        // The module's windows; null: the screens' (below), else the logging
        // stand-in. Outlives the controller.
        IBookWindows* Windows = nullptr;
        // The banners, the UI answers and the book screen; null: none (the
        // providers answer nothing). Outlives the controller.
        IBookScreens* Screens = nullptr;
        // The packages door and assets; null: the framework's, once it hands them over.
        Core::ICommonEventPackages* Packages = nullptr;
        IBookPackageAssets* Assets = nullptr;
        // The sound engine; null: the game's.
        std::shared_ptr<Core::IEventSounds> Sounds = nullptr;
    };

    explicit EventsBookStoryController(InitializationData data);
    ~EventsBookStoryController() override;
    // Null while no controller lives in the current runtime.
    static EventsBookStoryController* Instance();

    std::string EventTypeName() const override;
    std::uint32_t EventTypeId() const override;
    std::string Version() const override;
    std::string ModuleDirectory() const override;
    Core::IEventTypeProviderBanner& ProviderBanner() override {
        return _data.Screens ? _data.Screens->ProviderBanner() : _quiet;
    }
    Core::IEventTypeProviderUi& ProviderUi() override {
        return _data.Screens ? _data.Screens->ProviderUi() : _quiet;
    }
    Core::IEventTypeProviderLevels& ProviderLevels() override { return _levels; }
    Core::IEventTypeProviderEventsStates& ProviderEventsStates() override { return _processor; }
    // Nothing before Initialize or while disabled.
    void SetEvents(const std::optional<Core::ConfiguredEvents>& events) override;
    std::vector<std::uint32_t> GetCachedEvents() override { return _processor.GetCachedEvents(); }
    // A started session lets every event report its banner again.
    void OnSessionStateChanged(Platform::VaneSessionState state) override;

    const EventsBookStorySettings& Settings() const { return _data.Settings; }
    BookStorySavedData& SavedData() { return _saved; }
    SubControllerProcessor& Processor() { return _processor; }
    SubControllerLevels& Levels() { return _levels; }
    const SubControllerSounds& Sounds() const { return _sounds; }
    // The framework's sub-controllers handed over by Initialize (all null before).
    const Core::EventInitializationData& Framework() const { return CoreInitializationData(); }

protected:
    bool CheckIsEnabled() override;
    bool OnInitialize() override;

private:
    BookStoryEvent::Deps EventDeps(IBookEventTrackers& trackers);

    InitializationData _data;
    BookNoWindows _noWindows;
    IBookWindows& _windows;
    Base::Event<Platform::VaneSessionState> _noSessions;
    BookPackagesDoor _door;
    std::optional<Core::SubControllerPackagesDoor> _frameworkDoor;
    std::optional<SubControllerPackageAssets> _frameworkAssets;
    BookStorySavedData _saved;
    BookQuietProviders _quiet;
    SubControllerProcessor _processor;
    SubControllerLevels _levels;
    SubControllerSounds _sounds;
    SubControllerVariants _variants;
    bool _isInitialized = false;
    Base::Subscription _sessions;
    // Last but the slot, so that it expires first once the slot is given up.
    std::shared_ptr<const void> _lifetime = std::make_shared<int>(0);
    // The latest controller of the runtime is Instance().
    Core::EventKitInstanceSlot<EventsBookStoryController> _slot{*this, true};
};

} // namespace Corvane::Tallyrun::Events::BookStory

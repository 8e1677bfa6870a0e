#include "events/book_story/ui/gallery/BookGallerySample.h"

#include "base/Event.h"
#include "core/utils/ApplicationUtils.h"
#include "events/book_story/event/BookStoryEvent.h"
#include "events/book_story/module/EventsBookStoryController.h"
#include "events/book_story/module/SubControllerProcessor.h"
#include "events/book_story/packages/IBookPackageAssets.h"
#include "events/book_story/ui/BookScreens.h"
#include "events/book_story/ui/gallery/BookGallerySampleParts.h"
#include "events/framework/bridges/SubControllerRewards.h"
#include "events/framework/common/ICommonEventPackages.h"
#include "events/framework/common/IEventsFramework.h"
#include "events/framework/contract/EventInitializationData.h"
#include "events/framework/contract/EventsAdapters.h"
#include "events/framework/ui/SubControllerUi.h"
#include "events/framework/ui/windows/EventsUiWindows.h"
#include "events/framework/ui/windows/ManagerAdapterUi.h"
#include "l10n/LocalizationControllerBase.h"
#include "platform/api/NoSupportDesk.h"
#include "session/api/platform/NoRemoteConfig.h"
#include "storage/store/LocalStorage.h"
#include "ui/gallery/RunFolder.h"

namespace Corvane::Tallyrun::Events::BookStory::Gallery {

namespace {

// The sample's own folder, made the game's persistent folder before the
// members after it read it.
struct PersistentRunFolder : Corvane::Gallery::RunFolder {
    // The base is constructed before this body runs, so Path is already set here.
    PersistentRunFolder() : RunFolder("tallyrun-book-gallery") {
        Utils::ApplicationUtils::SetPersistentDirectory(Path.string());
    }
};

// Members go in reverse: the module before what it stands on.
class Sample final : public BookGallerySample {
public:
    // The manager is captured by reference for the screens and wrapped by the adapter, so both
    // depend on it for the sample's whole life.
    Sample(std::shared_ptr<Core::IEventsFramework> framework, VaneUI::IWindowsManager& manager, bool arabic)
        : _framework(std::move(framework)), _adapter(manager), _assets(MakeSampleAssets(arabic)),
          _screens(BookScreens::Options{[&manager] { return &manager; }, {}}) {
        // The framework is shared, so this gives its interface and rewards parts the adapters of
        // this particular sample.
        _framework->Ui().Initialize(nullptr, nullptr, _adapter, _desk, &_windows);
        _framework->Rewards().Initialize(*_rewards);
        EventsBookStoryController::InitializationData data{_config, _storage, {}, {}, true};
        // From here down to the controller's creation the data takes addresses of members;
        // ownership stays with the sample.
        data.SessionStateChanged = &_sessions;
        data.Packages = _door.get();
        data.Assets = _assets.get();
        data.Screens = &_screens;
        _controller = std::make_unique<EventsBookStoryController>(std::move(data));
        // The screens had to exist first because the controller receives their address; Bind
        // closes the circle by giving them the controller.
        _screens.Bind(*_controller);
        Core::EventInitializationData core;
        core.Localization = &_framework->Localization();
        core.Ui = &_framework->Ui();
        core.Themes = &_framework->Themes();
        core.ThemesHandle = _framework->ThemesHandle();
        core.Awards = &_framework->Awards();
        core.Rewards = &_framework->Rewards();
        _controller->Initialize(core);
        Core::ConfiguredEvents configured{
            std::make_shared<const Core::Records::MasterConfigEvent>(SampleEntry(Running)),
            std::make_shared<const Core::Records::MasterConfigEvent>(SampleEntry(Completed))};
        // The events are created from these entries, so Event() finds nothing before this call,
        // and the progress below can only be set after it.
        _controller->SetEvents(configured);
        if (BookStoryEvent* running = Event(Running)) {
            // Its third level played part of the way: the ring round it shows how far.
            running->Progress().SetCurrentLevel(2, "l3", 0.6f);
            // Recorded as already shown; the page's own button opens the promo on request.
            running->Progress().Data().SetIsPromoPopupShown(true);
        }
        if (BookStoryEvent* completed = Event(Completed)) {
            // Index 6 counts from 0 and is "l7", the last of the chapter's seven levels. The
            // progress is in place before the state changes to Completed.
            completed->Progress().SetCurrentLevel(6, "l7", 0);
            // Its last level was replayed on an earlier visit.
            completed->Progress().SetLastAwardedLevelIndex(6);
            completed->SetState(BookStoryEventState::Completed, false);
        }
    }
    // Takes the module down while every other member is still alive. reset() empties the pointer
    // before deleting, so an Event() call made during the teardown gets null.
    ~Sample() override { _controller.reset(); }

    BookScreens& Screens() override { return _screens; }
    // The event belongs to the controller's processor; callers borrow it and should ask again by
    // id instead of keeping it.
    BookStoryEvent* Event(std::uint32_t id) override {
        return _controller ? _controller->Processor().GetEvent(id) : nullptr;
    }

private:
    // Declared first, so it is also destroyed last, after the storage that works inside the
    // folder.
    PersistentRunFolder _folder;
    std::shared_ptr<Core::IEventsFramework> _framework;
    Platform::NoSupportDesk _desk;
    Core::ManagerAdapterUi _adapter;
    Core::EventsUiWindows _windows;
    Platform::NoRemoteConfig _config;
    LocalDataStorage::LocalStorage _storage{LocalDataStorage::LocalStorageConfig::Create(2)};
    Base::Event<Platform::VaneSessionState> _sessions;
    std::unique_ptr<Core::ICommonEventPackages> _door = MakeSampleDoor();
    std::unique_ptr<IBookPackageAssets> _assets;
    std::unique_ptr<Core::IEventsAdapterRewards> _rewards = MakeSampleRewards();
    // Stands before the controller, which holds its address, and so outlives it.
    BookScreens _screens;
    std::unique_ptr<EventsBookStoryController> _controller;
};

} // namespace

std::shared_ptr<BookGallerySample>
MakeBookGallerySample(std::shared_ptr<Core::IEventsFramework> framework, VaneUI::IWindowsManager& manager,
                      const Localization::LocalizationControllerBase& texts) {
    // Only the language flag is taken from the texts, once; the sample does not follow a later
    // change of language.
    return std::make_shared<Sample>(std::move(framework), manager, texts.IsArabic());
}

} // namespace Corvane::Tallyrun::Events::BookStory::Gallery

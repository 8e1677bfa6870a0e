#include "events/book_story/ui/install/BookStoryInstall.h"

#include "core/api/IVaneAppController.h"
#include "core/log/Logging.h"
#include "events/book_story/module/EventsBookStoryController.h"
#include "events/book_story/ui/BookScreens.h"
#include "events/book_story/ui/BookStoryTemplates.h"
#include "session/api/GameType.h"
#include "session/api/platform/IConfigController.h"
#include "storage/store/LocalStorage.h"

namespace Corvane::Tallyrun::Events::BookStory {

namespace {

EventModuleIdentity BookStoryIdentity() {
    return {
        .Game = Gameplay::GameType::BookStory,
        .Placement = GameStartPlacement::bookStoryScreen,
        .Segment = EventSegment::BookOrPostcard,
    };
}

} // namespace

EventModuleInstalled InstallBookStory(::Corvane::Core::ContextBase& context,
                                      const EventModuleInstallDeps& deps) {
    const auto config = context.GetInstance<Platform::IConfigController>();
    LocalDataStorage::LocalStorage* storage = deps.Storage;
    if (!config || !storage) {
        Log::Write(Log::LogType::Error,
                   "events: the book story has no remote configuration or saved-file store and is left out");
        return {};
    }
    const auto app = context.GetInstance<Platform::IVaneAppController>();
    // The controller holds these by reference: the context keeps them
    // until the process ends. The screens go after the controller, which
    // holds them as its windows.
    struct Module {
        BookScreens Screens;
        std::unique_ptr<EventsBookStoryController> Controller;
    };
    auto module = std::make_shared<Module>();
    EventsBookStoryController::InitializationData data{
        *config,
        *storage,
        EventsBookStorySettings::Load(deps.Assets / "settings" / "EventsBookStorySettings.json"),
        {},
        true};
    data.SessionStateChanged = app ? &app->SessionStateChanged() : nullptr;
    data.Screens = &module->Screens;
    module->Controller = std::make_unique<EventsBookStoryController>(std::move(data));
    module->Screens.Bind(*module->Controller);
    const std::weak_ptr<BookScreens> screens(std::shared_ptr<BookScreens>(module, &module->Screens));
    BookStoryTemplates::Register([screens] { return screens.lock(); }, deps.Assets);
    // The win screen's card rules: the book's progress card after a book
    // level and the other games the holiday counts, the default game among
    // them, so that a player in a book sees it on the result screen.
    using Gameplay::GameType;
    const std::vector<std::int32_t> cardGames = {static_cast<std::int32_t>(GameType::Default),
                                                 static_cast<std::int32_t>(GameType::PreparationForHoliday),
                                                 static_cast<std::int32_t>(GameType::BookStory),
                                                 static_cast<std::int32_t>(GameType::Daily),
                                                 static_cast<std::int32_t>(GameType::Postcard)};
    return {std::shared_ptr<EventsBookStoryController>(module, module->Controller.get()),
            BookWinScreenWidgets::GameSetups(cardGames), BookStoryIdentity()};
}

} // namespace Corvane::Tallyrun::Events::BookStory

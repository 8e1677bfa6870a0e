#include "events/book_story/ui/install/BookStoryInstall.h"

#include "core/api/IVaneAppController.h"
#include "core/log/Logging.h"
#include "events/book_story/module/EventsBookStoryController.h"
#include "events/book_story/ui/BookScreens.h"
#include "events/book_story/ui/BookStoryTemplates.h"
#include "session/api/platform/IConfigController.h"
#include "storage/store/LocalStorage.h"
#include "ui/windows/widgets/VaneWidgetSetup.h"

namespace Corvane::Tallyrun::Events::BookStory {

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
    BookStoryTemplates::Register([screens] { return screens.lock(); });
    // The win screen's card rules: one for the any-level books, naming no
    // game type, so the game offers no book card.
    VaneUI::Widgets::VaneWidgetSetup cards;
    cards.SetupMode = 1;
    cards.GameModeForProgressWidget = std::vector<std::int32_t>{};
    cards.GameModeForPromoWidget = std::vector<std::int32_t>{};
    cards.ProviderMode = VaneUI::Widgets::WidgetProviderMode::CheckEventProgress;
    return {std::shared_ptr<EventsBookStoryController>(module, module->Controller.get()), {cards}};
}

} // namespace Corvane::Tallyrun::Events::BookStory

/*
 * Builds the book story's controller from services in the context and the installer's
 * dependencies, and returns it as an installed module. Remote configuration and the saved-file
 * store are required; the app controller is optional.
 */
#include "events/book_story/install/BookStoryInstall.h"

#include "core/log/Logging.h"
#include "events/book_story/module/EventsBookStoryController.h"
#include "platform/api/IConfigController.h"
#include "platform/api/IVaneAppController.h"
#include "storage/store/LocalStorage.h"
#include "ui/windows/widgets/VaneWidgetSetup.h"

namespace Corvane::Tallyrun::Events::BookStory {

EventModuleInstalled InstallBookStory(::Corvane::Core::ContextBase& context, const EventModuleInstallDeps& deps) {
    const auto config = context.GetInstance<Platform::IConfigController>();
    LocalDataStorage::LocalStorage* storage = deps.Storage;
    // Checked before the dereferences below. The empty result leaves this module out without
    // throwing.
    if (!config || !storage) {
        Log::Write(Log::LogType::Error, "events: the book story has no remote configuration or saved-file store and is left out");
        return {};
    }
    const auto app = context.GetInstance<Platform::IVaneAppController>();
    // The controller holds these by reference: the context keeps them
    // until the process ends.
    EventsBookStoryController::InitializationData data{
        *config, *storage, EventsBookStorySettings::Load(deps.Assets / "settings" / "EventsBookStorySettings.json"),
        {}, true};
    // Points at the app controller's own signal, or stays null when there is no app controller, so
    // the receiver must accept null.
    data.SessionStateChanged = app ? &app->SessionStateChanged() : nullptr;
    return {std::make_shared<EventsBookStoryController>(std::move(data)), {}};
}

} // namespace Corvane::Tallyrun::Events::BookStory

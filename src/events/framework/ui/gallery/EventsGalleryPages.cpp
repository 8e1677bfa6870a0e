/*
 * Registers three gallery pages, with a builder and sample arguments for each. The builders run
 * when a page is asked for and return the state that belongs to it. The widgets and popups pages
 * draw on one shared sample framework, while the alerts page makes its own services.
 */
#include "events/framework/ui/gallery/EventsGalleryPages.h"

#include "events/framework/ui/gallery/EventsAlertsPage.h"
#include "events/framework/ui/gallery/EventsPopupsPage.h"
#include "events/framework/ui/gallery/EventsWidgetsPage.h"
#include "events/framework/ui/gallery/SampleFramework.h"
#include "ui/gallery/registry/GalleryPageRegistry.h"

namespace Corvane::Tallyrun::Events::Core::Gallery {

void RegisterEventsGalleryPages(Corvane::Gallery::GalleryPageRegistry& pages) {
    using Corvane::Gallery::GalleryPageRun;
    using Corvane::Gallery::GalleryPageState;
    // Kept by the registry: the pages that show at once share its controller.
    auto framework = std::make_shared<SampleFramework>();
    pages.Register(Corvane::Gallery::MakeGalleryPage(
        "events-alerts",
        [](const GalleryPageRun& run) -> GalleryPageState {
            return BuildEventsAlertsPage(*run.Texts, run.Printer());
        },
        "--theme 1 --lang ar"));
    // Captures the framework's shared pointer by value, which keeps it alive after this function
    // returns. The framework is asked for with the run's texts.
    pages.Register(Corvane::Gallery::MakeGalleryPage(
        "events-widgets",
        [framework](const GalleryPageRun& run) -> GalleryPageState {
            return BuildEventsWidgetsPage(framework->Framework(run.Texts), run.Texts, run.Printer());
        },
        "--headless --script tests/data/events_widgets.script"));
    Corvane::Gallery::GalleryPage popups = Corvane::Gallery::MakeGalleryPage(
        "events-popups",
        [framework](const GalleryPageRun& run) -> GalleryPageState {
            return BuildEventsPopupsPage(framework->Framework(run.Texts), run.Texts, run.Option("--popup"),
                                         run.Printer());
        },
        "--popup tutorial --width 1024 --height 768");
    // Added before Register, which takes the page by move; an option pushed afterwards would not
    // reach the registry.
    popups.Options.push_back(
        {"--popup", "The popup the events-popups page opens", EventsPopupNames(), "promo"});
    pages.Register(std::move(popups));
}

} // namespace Corvane::Tallyrun::Events::Core::Gallery

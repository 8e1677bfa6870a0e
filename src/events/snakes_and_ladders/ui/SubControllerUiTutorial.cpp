// The event's tutorial popup: the framework's tutorial slider over the pages
// the event's assets name.
#include "events/framework/ui/popups/CommonTutorialPopupSettings.h"
#include "events/framework/ui/popups/CommonTutorialPopupVc.h"
#include "events/snakes_and_ladders/ui/SubControllerUiSliderParts.h"

#include <any>

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

// Builds the tutorial slider from the template names in the event's tutorial asset, skipping names
// that have no template and giving up when none is left. The shared helpers fill in the texts and
// open the window. While the popup is up, its callbacks pass the opening and the page changes to
// the event's onboarding, finding the event by id at each call.
bool SubControllerUi::OpenTutorial(SnakesAndLaddersEvent& ev, int index, bool animated) {
    const auto read = ev.Bundle() ? ReadAsset(ev, ev.Bundle()->TutorialsPath,
                                              &SnakesAndLaddersEventAssets::ReadTutorialPages)
                                  : std::nullopt;
    if (!read) {
        return false;
    }
    Core::CommonTutorialPopupSettings s;
    for (const std::string& name : read->TutorialPages) {
        if (const auto* page = PageTemplate<Core::CommonTutorialSliderPage>(name)) {
            s.PagesTemplates.push_back(page);
        }
    }
    if (s.PagesTemplates.empty()) {
        return false;
    }
    s.ScreenId = "snakes_and_ladders_tutorial";
    FillSliderSettings(s, ev, "um_snl_tutorial_title", std::nullopt);
    const std::uint32_t id = ev.EventId();
    s.OnOpen = [this, id] {
        if (SnakesAndLaddersEvent* found = FindEvent(id)) {
            found->Onboarding().OpenTutorial();
        }
    };
    s.OnPageChanged = [this, id](int page) {
        // A negative page is dropped before the cast, which would otherwise turn it into a huge
        // slide number.
        if (SnakesAndLaddersEvent* found = FindEvent(id); found && page >= 0) {
            found->Onboarding().ChangeTutorialSlide(static_cast<std::uint32_t>(page));
        }
    };
    // Every page gets the popups' icon; the icon page shows it.
    s.SpecificPagesObjects.assign(s.PagesTemplates.size(), std::any(GetAppIcon(ev)));
    s.StartIndex = index;
    return OpenSlider<Core::CommonTutorialPopupVc>(s, animated);
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders

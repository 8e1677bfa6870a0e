// The tutorial popup of the holiday's screen, on the framework's common
// slider popup.
#include "events/framework/ui/SubControllerUi.h"
#include "events/framework/ui/popups/CommonTutorialPopupSettings.h"
#include "events/framework/ui/popups/CommonTutorialPopupVc.h"
#include "events/framework/ui/texts/SubControllerLocalization.h"
#include "events/holiday/event/PreparationEvent.h"
#include "events/holiday/module/EventPreparationController.h"
#include "events/holiday/packages/PackagesController.h"
#include "events/holiday/ui/SubControllerUi.h"
#include "ui/windows/IWindowsManager.h"

#include <algorithm>
#include <tuple>

namespace Corvane::Tallyrun::Events::Preparation {

namespace {
using PackageType = Core::Records::EventPackageType;
} // namespace

// Opens the tutorial popup over the holiday's screen, with pages and a start index chosen by the
// caller. It refuses an empty page list, and adds the event's texts before it asks for the title
// and buttons. Opening and turning pages are passed on to the event's Onboarding, while the popup
// translates its page texts through a callback.
bool SubControllerUi::OpenTutorialPopup(PreparationEvent& event,
                                        const std::vector<const Core::CommonTutorialSliderPage*>& pages,
                                        int startIndex, std::function<void()> onClosed) {
    VaneUI::IWindowsManager* windows = Windows();
    PackagesController& packages = event.Packages();
    if (!windows || pages.empty() || !packages.TryAddLocalizationSettings(PackageType::Resources)) {
        return false;
    }
    const std::uint32_t id = event.EventId();
    Core::SubControllerLocalization* texts = _controller->Framework().Localization;
    Core::CommonTutorialPopupSettings s;
    s.ScreenId = "g_event_tutorial";
    s.LocalizedTitle = Text(event, "um_holiday_tutorial_title");
    s.LocalizedButtonNext = Text(event, "um_holiday_tutorial_continue");
    s.LocalizedButtonDone = Text(event, "um_holiday_ok");
    // The pages are plain pointers that the popup does not get to own here, so the templates must
    // outlive it.
    s.PagesTemplates = pages;
    // By id: the event may leave the config while its tutorial is open.
    s.OnOpen = [this, id] {
        if (PreparationEvent* found = FindEvent(id)) {
            found->Onboarding().OpenTutorial();
        }
    };
    s.OnPageChanged = [this, id](int page) {
        if (PreparationEvent* found = FindEvent(id)) {
            // Clamped before the cast, because a negative index would wrap: -1 would become 65535
            // in 16 bits, and is reported as slide 0 instead.
            found->Onboarding().ChangeTutorialSlide(static_cast<std::uint16_t>(std::max(page, 0)));
        }
    };
    s.OnClosed = std::move(onClosed);
    s.SoundClick = [this, id] { _controller->PlayClickSound(id); };
    // Gives each text together with whether the language is Arabic. A missing translation, or no
    // localization at all, yields an empty string and not the key.
    s.Translator = [texts, id](const std::string& key) {
        const std::string text =
            texts ? texts->GetTranslation(key, PreparationEvent::EventTypeId, id, false, true).value_or("")
                  : std::string();
        return std::pair{text, texts && texts->IsArabic()};
    };
    s.AnalyticsEventMeta = event.AnalyticsMeta();
    s.Segment = event.ContentSegment();
    s.StartIndex = startIndex;
    if (Core::SubControllerUi* framework = _controller->Framework().Ui) {
        // Takes over the framework's current sorting; without a framework UI both fields keep
        // their defaults.
        std::tie(s.IsOverrideSorting, s.SortingIndex) = framework->GetOverrideSettings();
    }
    // The result says only whether the window was created; onClosed reports its end.
    return windows->Open<Core::CommonTutorialPopupVc, Core::CommonTutorialPopupSettings>(s, true) != nullptr;
}

} // namespace Corvane::Tallyrun::Events::Preparation

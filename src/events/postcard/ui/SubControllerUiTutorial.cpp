// The module's tutorial popup, on the framework's common popups.
#include "engine/GameObject.h"
#include "engine/TemplateReference.h"
#include "events/framework/ui/SubControllerUi.h"
#include "events/framework/ui/popups/CommonSliderPageTemplates.h"
#include "events/framework/ui/popups/CommonTutorialPopupSettings.h"
#include "events/framework/ui/popups/CommonTutorialPopupVc.h"
#include "events/postcard/module/PostcardController.h"
#include "events/postcard/services/SubControllerLocalization.h"
#include "events/postcard/ui/PostcardRewardPages.h"
#include "events/postcard/ui/SubControllerUi.h"
#include "ui/windows/IWindowsManager.h"

namespace Corvane::Tallyrun::Events::Postcard {

// Answers false before anything is opened when the event has no shown bundle, there is no windows
// manager, the bundle's tutorials path is empty or the template yields no pages; `onClosed` is not
// taken over on that path.
bool SubControllerUi::OpenTutorialPopup(PostcardEvent& ev, int startIndex, Action onClosed, bool animated) {
    const PostcardEventBundleData* bundle = ShownBundle(ev);
    VaneUI::IWindowsManager* windows = Windows();
    // The reference is set by name on the first call and kept in the member, so later openings
    // reuse it.
    if (!_tutorialPages.IsSet()) {
        _tutorialPages = Engine::TemplateReference::ByName(TutorialPagesTemplateName);
    }
    const auto pages =
        Core::CommonSliderPageTemplates::TutorialPagesOf(_tutorialPages.Prototype(Engine::TemplateTarget{}));
    if (!bundle || !windows || bundle->TutorialsPath.empty() || pages.empty()) {
        return false;
    }
    const std::uint32_t eventId = ev.EventId();
    const SubControllerLocalization* texts = _controller->Fronts().Texts;
    const auto [overrideSorting, sortingIndex] = Sorting();
    Core::CommonTutorialPopupSettings s;
    s.ScreenId = "g_event_tutorial";
    s.LocalizedTitle = Text(eventId, "um_postcard_tutorial_title");
    s.LocalizedButtonNext = Text(eventId, "um_postcard_tutorial_button_next");
    s.LocalizedButtonDone = Text(eventId, "um_postcard_tutorial_button_ok");
    s.PagesTemplates = pages;
    // The callbacks hold the controller and the event id, not `ev`, and look the event up again at
    // each call, so one that has ended since the popup opened is skipped.
    PostcardController* controller = _controller;
    s.OnOpen = [controller, eventId] {
        if (const auto found = controller->Processor().GetEvent(eventId)) {
            found->Onboarding().OpenTutorial();
        }
    };
    s.OnPageChanged = [controller, eventId](int index) {
        // A negative index is dropped before the cast, which would turn -1 into slide 4294967295.
        if (const auto found = controller->Processor().GetEvent(eventId); found && index >= 0) {
            found->Onboarding().ChangeTutorialSlide(static_cast<std::uint32_t>(index));
        }
    };
    s.OnClosed = std::move(onClosed);
    s.SoundClick = SoundClick();
    // A key with no translation reads as an empty string, and without the localization every key
    // is empty and counts as not Arabic.
    s.Translator = [texts, eventId](const std::string& key) {
        const std::string text =
            texts ? texts->GetTranslationWithSwap(key, eventId).value_or("") : std::string();
        return std::pair{text, texts && texts->IsArabic()};
    };
    s.AnalyticsEventMeta = ev.AnalyticsMeta();
    s.Segment = ev.Segment();
    s.StartIndex = startIndex;
    s.IsOverrideSorting = overrideSorting;
    s.SortingIndex = sortingIndex;
    return WithAnimation(animated, [&] {
        // A null window from the manager becomes false here.
        return windows->Open<Core::CommonTutorialPopupVc, Core::CommonTutorialPopupSettings>(s, true) !=
               nullptr;
    });
}

} // namespace Corvane::Tallyrun::Events::Postcard

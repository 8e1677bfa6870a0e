// The module's rewards popup, on the framework's common popups.
#include "engine/GameObject.h"
#include "engine/TemplateReference.h"
#include "events/framework/ui/SubControllerUi.h"
#include "events/framework/ui/popups/CommonRewardPages.h"
#include "events/framework/ui/popups/CommonRewardPopupVc.h"
#include "events/framework/ui/popups/CommonRewardSliderPages.h"
#include "events/framework/ui/popups/CommonTutorialPopupSettings.h"
#include "events/postcard/module/PostcardController.h"
#include "events/postcard/services/PostcardCommonSubControllerSounds.h"
#include "events/postcard/services/SubControllerLocalization.h"
#include "events/postcard/ui/PostcardRewardPages.h"
#include "events/postcard/ui/SubControllerUi.h"
#include "ui/windows/IWindowsManager.h"

namespace Corvane::Tallyrun::Events::Postcard {

// Builds the pages first and opens the popup only if there is at least one. A false result means
// that no popup was opened, whether through a missing event, bundle, rewards path or manager, an
// empty set of pages or the manager's refusal; onClosed cannot be relied on then.
bool SubControllerUi::OpenRewardPopup(std::uint32_t eventId, const std::string& placement,
                                      std::optional<std::uint32_t> awardId,
                                      const std::vector<Core::EventsReward>& rewards, Action onOpen,
                                      Action onClosed, bool animated, int startIndex) {
    const auto ev = _controller ? _controller->Processor().GetEvent(eventId) : nullptr;
    const PostcardEventBundleData* bundle = ev ? ShownBundle(*ev) : nullptr;
    VaneUI::IWindowsManager* windows = Windows();
    if (!bundle || !windows || bundle->RewardsPath.empty()) {
        return false;
    }
    // May be null, and both lambdas below allow for that. They copy the pointer, and the
    // translator goes into the popup's settings, so the texts object must outlive the popup.
    const SubControllerLocalization* texts = _controller->Fronts().Texts;
    // Resolved by name once and then kept in the member for later reward popups.
    if (!_rewardPages.IsSet()) {
        _rewardPages = Engine::TemplateReference::ByName(RewardPagesTemplateName);
    }
    const auto pages = PostcardRewardPages::Of(_rewardPages.Prototype(Engine::TemplateTarget{}))
                           .Build(rewards, awardId, [texts, eventId](std::uint32_t amount) {
                               // Without the texts object the amount is written plainly, so 50
                               // becomes "+50".
                               return texts ? texts->GetAmountLocalized(eventId, amount, true)
                                            : "+" + std::to_string(amount);
                           });
    // Rewards that give no page end the call here, before the sound is played or a window is
    // requested.
    if (pages.Pages.empty()) {
        return false;
    }
    const auto [overrideSorting, sortingIndex] = Sorting();
    Core::CommonRewardPopupSettings s;
    s.ScreenId = "g_event_reward";
    s.LocalizedTitle = Text(eventId, "um_postcard_reward_title");
    s.LocalizedButtonNext = Text(eventId, "um_postcard_reward_button_next");
    s.LocalizedButtonDone = Text(eventId, "um_postcard_reward_button_ok");
    // Pages and objects come from the same Build call and have to be passed on together.
    s.PagesTemplates = pages.Pages;
    s.SpecificPagesObjects = pages.Objects;
    s.OnOpen = std::move(onOpen);
    s.OnClosed = std::move(onClosed);
    s.SoundClick = SoundClick();
    // Returns the text and whether the language is Arabic. A key without a translation gives an
    // empty string, and without the texts object the answer is an empty string and false.
    s.Translator = [texts, eventId](const std::string& key) {
        const std::string text =
            texts ? texts->GetTranslationWithSwap(key, eventId).value_or("") : std::string();
        return std::pair{text, texts && texts->IsArabic()};
    };
    s.AnalyticsEventMeta = ev->AnalyticsMeta();
    s.Segment = ev->Segment();
    s.StartIndex = startIndex;
    s.IsOverrideSorting = overrideSorting;
    s.SortingIndex = sortingIndex;
    s.OpenPlacement = placement;
    // The sound starts before the window is requested, so it is heard even if the manager then
    // refuses the popup. Without a sounds object the popup opens silently.
    if (PostcardCommonSubControllerSounds* sounds = _controller->Fronts().Sounds) {
        sounds->PlaySound(eventId, PostcardCommonSoundPlacement::event_postcard_win);
    }
    // The window manager's answer: a refused popup never closes, and a
    // chain waiting for its close would wait for ever.
    return WithAnimation(animated, [&] {
        return windows->Open<Core::CommonRewardPopupVc, Core::CommonRewardPopupSettings>(s, true) != nullptr;
    });
}

} // namespace Corvane::Tallyrun::Events::Postcard

// The module's tutorial and avatar reward popups, on the framework's common
// popups.
#include "events/postcard/ui/SubControllerUi.h"

#include "engine/GameObject.h"
#include "engine/TemplateReference.h"
#include "events/framework/ui/SubControllerUi.h"
#include "events/framework/records/DateTimeExt.h"
#include "events/framework/ui/popups/CommonAvatarBadge.h"
#include "events/framework/ui/popups/CommonAvatarPromotionPopupSettings.h"
#include "events/framework/ui/popups/CommonAvatarPromotionPopupVc.h"
#include "events/framework/ui/popups/CommonAvatarRewardPopupSettings.h"
#include "events/framework/ui/popups/CommonAvatarRewardPopupVc.h"
#include "events/framework/ui/popups/CommonTutorialPopupSettings.h"
#include "events/framework/ui/popups/CommonTutorialPopupVc.h"
#include "events/postcard/controller/PostcardController.h"
#include "events/postcard/services/SubControllerLocalization.h"
#include "events/framework/ui/popups/CommonSliderPageTemplates.h"
#include "events/postcard/ui/PostcardRewardPages.h"
#include "ui/windows/IWindowsManager.h"

namespace Corvane::Tallyrun::Events::Postcard {

bool SubControllerUi::OpenTutorialPopup(PostcardEvent& ev, int startIndex, Action onClosed, bool animated) {
    const PostcardEventBundleData* bundle = ShownBundle(ev);
    VaneUI::IWindowsManager* windows = Windows();
    if (!_tutorialPages.IsSet()) {
        _tutorialPages = Engine::TemplateReference::ByName(TutorialPagesTemplateName);
    }
    const auto pages = Core::CommonSliderPageTemplates::TutorialPagesOf(_tutorialPages.Prototype(Engine::TemplateTarget{}));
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
    PostcardController* controller = _controller;
    s.OnOpen = [controller, eventId] {
        if (const auto found = controller->Processor().GetEvent(eventId)) {
            found->Onboarding().OpenTutorial();
        }
    };
    s.OnPageChanged = [controller, eventId](int index) {
        if (const auto found = controller->Processor().GetEvent(eventId); found && index >= 0) {
            found->Onboarding().ChangeTutorialSlide(static_cast<std::uint32_t>(index));
        }
    };
    s.OnClosed = std::move(onClosed);
    s.SoundClick = SoundClick();
    s.Translator = [texts, eventId](const std::string& key) {
        const std::string text = texts ? texts->GetTranslationWithSwap(key, eventId).value_or("") : std::string();
        return std::pair{text, texts && texts->IsArabic()};
    };
    s.AnalyticsEventMeta = ev.AnalyticsMeta();
    s.Segment = ev.Segment();
    s.StartIndex = startIndex;
    s.IsOverrideSorting = overrideSorting;
    s.SortingIndex = sortingIndex;
    return WithAnimation(animated, [&] {
        return windows->Open<Core::CommonTutorialPopupVc, Core::CommonTutorialPopupSettings>(s, true) != nullptr;
    });
}

bool SubControllerUi::OpenRewardAvatarPopup(std::uint32_t eventId, const std::string& placement,
                                            std::uint32_t avatarId, Action onApply, Action onClosed, bool animated) {
    const auto ev = _controller ? _controller->Processor().GetEvent(eventId) : nullptr;
    const PostcardEventBundleData* bundle = ev ? ShownBundle(*ev) : nullptr;
    VaneUI::IWindowsManager* windows = Windows();
    if (!bundle || !windows || avatarId == 0) {
        return false;
    }
    const auto [overrideSorting, sortingIndex] = Sorting();
    Core::CommonAvatarRewardPopupSettings s;
    s.ScreenId = "lo_avatar_reward";
    s.AvatarId = avatarId;
    s.LocalizedTitle = Text(eventId, "um_postcard_avatar_reward_title");
    s.LocalizedText = Text(eventId, "um_postcard_avatar_reward_text");
    s.LocalizedApplyButton = Text(eventId, "um_postcard_avatar_reward_button_apply");
    s.LocalizedLaterButton = Text(eventId, "um_postcard_avatar_reward_button_later");
    s.IsOverrideSorting = overrideSorting;
    s.SortingIndex = sortingIndex;
    s.OnApply = std::move(onApply);
    s.OnClosed = std::move(onClosed);
    s.SoundClick = SoundClick();
    s.AnalyticsEventMeta = ev->AnalyticsMeta();
    s.Segment = ev->Segment();
    s.OpenPlacement = placement;
    // The window manager's answer: a refused popup never closes.
    return WithAnimation(animated, [&] {
        return windows->Open<Core::CommonAvatarRewardPopupVc, Core::CommonAvatarRewardPopupSettings>(s, true) !=
               nullptr;
    });
}

bool SubControllerUi::OpenPromotionAvatarPopup(PostcardEvent& ev, const std::string& placement,
                                               std::optional<std::uint32_t> avatarId, Action onButton, Action onClosed,
                                               bool withBadgeAnimation, Core::CommonAvatarBadge* badge, bool animated) {
    const PostcardEventBundleData* bundle = ShownBundle(ev);
    VaneUI::IWindowsManager* windows = Windows();
    if (!bundle || !windows || !avatarId || *avatarId == 0) {
        return false;
    }
    const std::uint32_t eventId = ev.EventId();
    const auto [overrideSorting, sortingIndex] = Sorting();
    Core::CommonAvatarPromotionPopupSettings s;
    s.ScreenId = "lo_avatar_prom";
    s.EventType = 107;
    s.AvatarId = *avatarId;
    s.LocalizedTitle = Text(eventId, "um_postcard_avatar_promo_title");
    s.LocalizedText = Text(eventId, "um_postcard_avatar_promo_text");
    s.LocalizedButton = Text(eventId, "um_postcard_avatar_promo_button_ok");
    s.IsOverrideSorting = overrideSorting;
    s.SortingIndex = sortingIndex;
    s.FinishDateTime = Core::Records::DateTimeExt::FromUnixTimestamp(ev.FinishDate());
    s.OnButtonClick = std::move(onButton);
    s.OnClosed = std::move(onClosed);
    s.SoundClick = SoundClick();
    s.AnalyticsEventMeta = ev.AnalyticsMeta();
    s.Segment = ev.Segment();
    s.WithBadgeAnimation = withBadgeAnimation;
    s.AvatarBadge = badge;
    s.OpenPlacement = placement;
    s.LocDKey = "um_postcard_timer_d";
    s.LocHKey = "um_postcard_timer_h";
    s.LocMKey = "um_postcard_timer_m";
    s.LocSKey = "um_postcard_timer_s";
    return WithAnimation(animated, [&] {
        return windows->Open<Core::CommonAvatarPromotionPopupVc, Core::CommonAvatarPromotionPopupSettings>(s, true) !=
               nullptr;
    });
}

} // namespace Corvane::Tallyrun::Events::Postcard

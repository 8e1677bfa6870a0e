// The module's popups on the framework's common popups: promo in three
// forms, tutorial, finish win and lose, rewards and the avatar's reward.
#include "events/postcard/ui/SubControllerUi.h"

#include "engine/GameObject.h"
#include "engine/TemplateReference.h"
#include "events/framework/bridges/SubControllerAvatars.h"
#include "events/framework/records/DateTimeExt.h"
#include "events/framework/ui/SubControllerUi.h"
#include "events/framework/ui/popups/CommonAvatarRewardPopupSettings.h"
#include "events/framework/ui/popups/CommonAvatarRewardPopupVc.h"
#include "events/framework/ui/popups/CommonFinishPopupSettings.h"
#include "events/framework/ui/popups/CommonFinishPopupVc.h"
#include "events/framework/ui/popups/CommonPopupContentBase.h"
#include "events/framework/ui/popups/CommonPromoPopupSettings.h"
#include "events/framework/ui/popups/CommonPromoPopupVc.h"
#include "events/framework/ui/popups/CommonPromoPopupWithGradientSettings.h"
#include "events/framework/ui/popups/CommonPromoPopupWithGradientVc.h"
#include "events/framework/ui/popups/CommonRewardPages.h"
#include "events/framework/ui/popups/CommonRewardPopupVc.h"
#include "events/framework/ui/popups/CommonRewardSliderPages.h"
#include "events/framework/ui/popups/CommonTutorialPopupSettings.h"
#include "events/framework/ui/popups/CommonTutorialPopupVc.h"
#include "events/framework/ui/themes/CommonEventThemesController.h"
#include "events/postcard/PostcardConstants.h"
#include "events/postcard/analytics/PostcardAnalytics.h"
#include "events/postcard/controller/PostcardController.h"
#include "events/postcard/services/PostcardCommonSubControllerSounds.h"
#include "events/postcard/services/SubControllerLocalization.h"
#include "events/postcard/ui/PostcardRewardPages.h"
#include "ui/windows/IWindowsManager.h"

namespace Corvane::Tallyrun::Events::Postcard {

namespace {

// What a popup of the event needs: the event may show its full interface
// and its resources are registered.
const PostcardEventBundleData* BundleOf(const PostcardEvent& ev) {
    return ev.IsCanShowFullUi() && ev.Bundle() ? &*ev.Bundle() : nullptr;
}

Corvane::Core::DateTime FinishOf(const PostcardEvent& ev) {
    return Core::Records::DateTimeExt::FromUnixTimestamp(ev.FinishDate());
}

} // namespace

template <class T>
const T* SubControllerUi::Content(Engine::TemplateReference& held, const char* name) {
    if (!held.IsSet()) {
        held = Engine::TemplateReference::ByName(name);
    }
    const Engine::GameObject* prototype = held.Prototype(Engine::TemplateTarget{});
    return prototype ? prototype->GetComponent<T>() : nullptr;
}

IPostcardWindows::Action SubControllerUi::PlayFromPromo(std::uint32_t eventId) {
    return [this, eventId, click = SoundClick()] {
        click();
        const auto ev = _controller ? _controller->Processor().GetEvent(eventId) : nullptr;
        if (!ev) {
            return;
        }
        TryOpenEventScreenFromPromoPopup(*ev);
        ev->Onboarding().PromoPopupClick();
    };
}

bool SubControllerUi::OpenPromoPopup(std::uint32_t eventId, const std::string& placement, Action onOpen,
                                     Action onClosed, bool animated) {
    const auto ev = _controller ? _controller->Processor().GetEvent(eventId) : nullptr;
    const PostcardEventBundleData* bundle = ev ? BundleOf(*ev) : nullptr;
    if (!bundle || !Windows()) {
        return false;
    }
    switch (bundle->PromoPopupType) {
    case PostcardPromoPopupType::Default:
    case PostcardPromoPopupType::DefaultWithCloseButton:
        return WithAnimation(animated, [&] {
            return OpenDefaultPromo(*ev, placement, std::move(onOpen), std::move(onClosed),
                                    bundle->PromoPopupType == PostcardPromoPopupType::DefaultWithCloseButton);
        });
    case PostcardPromoPopupType::WithGradient:
        return WithAnimation(animated,
                             [&] { return OpenGradientPromo(*ev, placement, std::move(onOpen), std::move(onClosed)); });
    default:
        return false;
    }
}

bool SubControllerUi::OpenDefaultPromo(PostcardEvent& ev, const std::string& placement, Action onOpen,
                                       Action onClosed, bool withCloseButton) {
    const std::uint32_t eventId = ev.EventId();
    const auto [overrideSorting, sortingIndex] = Sorting();
    Core::CommonPromoPopupSettings s;
    s.ScreenId = "g_promo_popup";
    s.EventType = Constants::EventTypeId;
    s.LocalizedTitle = Text(eventId, "um_postcard_title");
    s.LocalizedText = Text(eventId, "um_postcard_promo_popup_text");
    s.LocalizedPlayButton = Text(eventId, "um_postcard_play_now");
    s.LocalizedOkButton = Text(eventId, "um_postcard_ok");
    s.OnOpen = std::move(onOpen);
    s.OnClosed = std::move(onClosed);
    s.OnPlayPressed = PlayFromPromo(eventId);
    s.OnOkPressed = SoundClick();
    s.OnClosePressed = SoundClick();
    s.PopupContentTemplate = Content<Core::CommonPromoPopupContent>(_promoContent, PromoContentTemplateName);
    s.AnalyticsEventMeta = ev.AnalyticsMeta();
    s.Segment = ev.Segment();
    s.OpenPlacement = placement;
    s.FinishDateTime = FinishOf(ev);
    s.LocDKey = "um_postcard_timer_d";
    s.LocHKey = "um_postcard_timer_h";
    s.LocMKey = "um_postcard_timer_m";
    s.LocSKey = "um_postcard_timer_s";
    s.NeedCloseButton = withCloseButton;
    s.IsOverrideSorting = overrideSorting;
    s.SortingIndex = sortingIndex;
    return Windows()->Open<Core::CommonPromoPopupVc, Core::CommonPromoPopupSettings>(s, true) != nullptr;
}

bool SubControllerUi::OpenGradientPromo(PostcardEvent& ev, const std::string& placement, Action onOpen,
                                        Action onClosed) {
    const std::uint32_t eventId = ev.EventId();
    const auto [overrideSorting, sortingIndex] = Sorting();
    Core::CommonPromoPopupWithGradientSettings s;
    s.ScreenId = "g_promo_popup";
    s.LocalizedTitle = Text(eventId, "um_postcard_title");
    s.LocalizedText = Text(eventId, "um_postcard_promo_popup_text");
    s.LocalizedPlayButton = Text(eventId, "um_postcard_play_now");
    s.OnOpen = std::move(onOpen);
    s.OnClosed = std::move(onClosed);
    s.OnPlayPressed = PlayFromPromo(eventId);
    s.OnClosePressed = SoundClick();
    s.PopupContentTemplate = Content<Core::CommonPromoPopupWithGradientContent>(_promoWithGradientContent,
                                                                               PromoWithGradientContentTemplateName);
    s.AnalyticsEventMeta = ev.AnalyticsMeta();
    s.Segment = ev.Segment();
    s.OpenPlacement = placement;
    s.IsOverrideSorting = overrideSorting;
    s.SortingIndex = sortingIndex;
    // All three colours or none: a missing one is reported and the popup
    // opens in transparent colours.
    s.GradientColorTop = s.GradientColorBottom = s.ButtonShadowColor = Engine::Color::clear();
    const Core::CommonEventThemesController* themes = _controller->Fronts().Themes;
    if (!ev.IsTerminated() && themes) {
        const auto top = themes->GetColor(eventId, "um_ev_postcard_promopopup_gradient_top", false, false);
        const auto bottom = themes->GetColor(eventId, "um_ev_postcard_promopopup_gradient_bottom", false, false);
        const auto shadow = themes->GetColor(eventId, "um_ev_postcard_promopopup_button_shadow", false, false);
        std::string missing;
        for (const auto& [found, name] : {std::pair{top.has_value(), "gradient_top"},
                                          std::pair{bottom.has_value(), "gradient_bottom"},
                                          std::pair{shadow.has_value(), "button_shadow"}}) {
            if (!found) {
                missing += (missing.empty() ? "" : ",") + std::string(name);
            }
        }
        if (missing.empty()) {
            s.GradientColorTop = *top;
            s.GradientColorBottom = *bottom;
            s.ButtonShadowColor = *shadow;
        } else {
            PostcardAnalytics::WinScreenDataError(ev, "promo popup. has no values for: " + missing);
        }
    }
    return Windows()->Open<Core::CommonPromoPopupWithGradientVc, Core::CommonPromoPopupWithGradientSettings>(
               s, true) != nullptr;
}

bool SubControllerUi::OpenFinishPopupWin(std::uint32_t eventId, const std::string& placement, Action onOpen,
                                         Action onClosed, bool animated) {
    const auto ev = _controller ? _controller->Processor().GetEvent(eventId) : nullptr;
    return ev && OpenFinishPopup(*ev, true, placement, std::move(onOpen), std::move(onClosed), animated);
}

bool SubControllerUi::OpenFinishPopupLose(std::uint32_t eventId, const std::string& placement, Action onOpen,
                                          Action onClosed, bool animated) {
    const auto ev = _controller ? _controller->Processor().GetEvent(eventId) : nullptr;
    return ev && OpenFinishPopup(*ev, false, placement, std::move(onOpen), std::move(onClosed), animated);
}

bool SubControllerUi::OpenFinishPopup(PostcardEvent& ev, bool isWin, const std::string& placement, Action onOpen,
                                      Action onClosed, bool animated) {
    const PostcardEventBundleData* bundle = BundleOf(ev);
    VaneUI::IWindowsManager* windows = Windows();
    if (!bundle || !windows || (isWin ? bundle->FinishContentWinPath : bundle->FinishContentLosePath).empty()) {
        return false;
    }
    const std::uint32_t eventId = ev.EventId();
    const auto [overrideSorting, sortingIndex] = Sorting();
    const std::string prefix = isWin ? "um_postcard_finish_win_" : "um_postcard_finish_lose_";
    Core::CommonFinishPopupSettings s;
    s.ScreenId = isWin ? "g_event_win" : "g_event_time_over";
    s.LocalizedTitle = Text(eventId, (prefix + "title").c_str());
    s.LocalizedText = Text(eventId, (prefix + "text").c_str());
    s.LocalizedButton = Text(eventId, (prefix + "button_ok").c_str());
    s.AddTimerElapsed = !isWin;
    if (!isWin) {
        s.LocalizedTimer = Text(eventId, "um_postcard_finish_lose_timer");
    }
    s.OnOpen = std::move(onOpen);
    s.OnClosed = std::move(onClosed);
    s.OnButtonPressed = SoundClick();
    s.SoundClick = SoundClick();
    s.PopupContentTemplate =
        isWin ? Content<Core::CommonFinishPopupContent>(_finishWinContent, FinishWinContentTemplateName)
              : Content<Core::CommonFinishPopupContent>(_finishLoseContent, FinishLoseContentTemplateName);
    s.AnalyticsEventMeta = ev.AnalyticsMeta();
    s.Segment = ev.Segment();
    s.OpenPlacement = placement;
    s.IsOverrideSorting = overrideSorting;
    s.SortingIndex = sortingIndex;
    return WithAnimation(animated, [&] {
        return windows->Open<Core::CommonFinishPopupVc, Core::CommonFinishPopupSettings>(s, true) != nullptr;
    });
}

bool SubControllerUi::OpenRewardPopup(std::uint32_t eventId, const std::string& placement,
                                      std::optional<std::uint32_t> awardId,
                                      const std::vector<Core::EventsReward>& rewards, Action onOpen, Action onClosed,
                                      bool animated, int startIndex) {
    const auto ev = _controller ? _controller->Processor().GetEvent(eventId) : nullptr;
    const PostcardEventBundleData* bundle = ev ? BundleOf(*ev) : nullptr;
    VaneUI::IWindowsManager* windows = Windows();
    if (!bundle || !windows || bundle->RewardsPath.empty()) {
        return false;
    }
    const SubControllerLocalization* texts = _controller->Fronts().Texts;
    if (!_rewardPages.IsSet()) {
        _rewardPages = Engine::TemplateReference::ByName(RewardPagesTemplateName);
    }
    const auto pages = PostcardRewardPages::Of(_rewardPages.Prototype(Engine::TemplateTarget{}))
                           .Build(rewards, awardId, [texts, eventId](std::uint32_t amount) {
                               return texts ? texts->GetAmountLocalized(eventId, amount, true)
                                            : "+" + std::to_string(amount);
                           });
    if (pages.Pages.empty()) {
        return false;
    }
    const auto [overrideSorting, sortingIndex] = Sorting();
    Core::CommonRewardPopupSettings s;
    s.ScreenId = "g_event_reward";
    s.LocalizedTitle = Text(eventId, "um_postcard_reward_title");
    s.LocalizedButtonNext = Text(eventId, "um_postcard_reward_button_next");
    s.LocalizedButtonDone = Text(eventId, "um_postcard_reward_button_ok");
    s.PagesTemplates = pages.Pages;
    s.SpecificPagesObjects = pages.Objects;
    s.OnOpen = std::move(onOpen);
    s.OnClosed = std::move(onClosed);
    s.SoundClick = SoundClick();
    s.Translator = [texts, eventId](const std::string& key) {
        const std::string text = texts ? texts->GetTranslationWithSwap(key, eventId).value_or("") : std::string();
        return std::pair{text, texts && texts->IsArabic()};
    };
    s.AnalyticsEventMeta = ev->AnalyticsMeta();
    s.Segment = ev->Segment();
    s.StartIndex = startIndex;
    s.IsOverrideSorting = overrideSorting;
    s.SortingIndex = sortingIndex;
    s.OpenPlacement = placement;
    if (PostcardCommonSubControllerSounds* sounds = _controller->Fronts().Sounds) {
        sounds->PlaySound(eventId, PostcardCommonSoundPlacement::event_postcard_win);
    }
    // The window manager's answer: a refused popup never closes, and a
    // chain waiting for its close would wait for ever.
    return WithAnimation(animated, [&] {
        return windows->Open<Core::CommonRewardPopupVc, Core::CommonRewardPopupSettings>(s, true) != nullptr;
    });
}

bool SubControllerUi::OpenTutorialPopup(PostcardEvent& ev, int startIndex, Action onClosed, bool animated) {
    const PostcardEventBundleData* bundle = BundleOf(ev);
    VaneUI::IWindowsManager* windows = Windows();
    if (!_tutorialPages.IsSet()) {
        _tutorialPages = Engine::TemplateReference::ByName(TutorialPagesTemplateName);
    }
    const auto pages = PostcardRewardPages::TutorialPagesOf(_tutorialPages.Prototype(Engine::TemplateTarget{}));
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
    const PostcardEventBundleData* bundle = ev ? BundleOf(*ev) : nullptr;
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

void SubControllerUi::ClosePromoPopup(std::uint32_t) {
    if (VaneUI::IWindowsManager* windows = Windows()) {
        windows->Close(Corvane::Core::TypeKey::Of<Core::CommonPromoPopupVc>(), true);
        windows->Close(Corvane::Core::TypeKey::Of<Core::CommonPromoPopupWithGradientVc>(), true);
    }
}

void SubControllerUi::CloseFinishPopup(std::uint32_t) {
    if (VaneUI::IWindowsManager* windows = Windows()) {
        windows->Close(Corvane::Core::TypeKey::Of<Core::CommonFinishPopupVc>(), true);
    }
}

} // namespace Corvane::Tallyrun::Events::Postcard

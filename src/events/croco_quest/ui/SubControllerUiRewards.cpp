// The reward popup of a won race: its pages and its opening.
#include "events/croco_quest/ui/SubControllerUi.h"

#include "engine/GameObject.h"
#include "events/croco_quest/controller/CrocoQuestController.h"
#include "events/croco_quest/event/CrocoQuestEvent.h"
#include "events/croco_quest/ui/CrocoQuestRewardPagesTemplate.h"
#include "events/framework/ui/SubControllerUi.h"
#include "events/framework/ui/popups/CommonFinishPopupVc.h"
#include "events/framework/ui/popups/CommonRewardPopupVc.h"
#include "events/framework/ui/popups/CommonTutorialPopupSettings.h"
#include "events/framework/ui/popups/CommonTutorialPopupVc.h"
#include "events/framework/ui/texts/SubControllerLocalization.h"
#include "ui/windows/IWindowsManager.h"

namespace Corvane::Tallyrun::Events::CrocoQuest {

namespace {

constexpr std::uint32_t EventType = 106;

} // namespace

bool SubControllerUi::OpenRewardPopup(CrocoQuestEvent& ev, std::function<void()> onOpen,
                                      std::function<void()> onClosed, bool animated) {
    std::vector<Core::EventsReward> rewards;
    for (const CrocoQuestEventBalanceReward& reward : ev.Progress().GetRewards()) {
        rewards.push_back({static_cast<Core::EventsRewardType>(reward.RewardType), reward.Amount, {}});
    }
    return OpenRewardPopup(ev, rewards, std::move(onOpen), std::move(onClosed), animated, 0);
}

bool SubControllerUi::OpenRewardPopup(CrocoQuestEvent& ev, const std::vector<Core::EventsReward>& rewards,
                                      std::function<void()> onOpen, std::function<void()> onClosed, bool animated,
                                      int startIndex) {
    VaneUI::IWindowsManager* windows = Windows();
    if (!windows || !ev.IsCanShowFullUi() || !ev.Bundle() || ev.Bundle()->RewardsPath.empty()) {
        return false;
    }
    if (!_rewardPages.IsSet()) {
        _rewardPages = Engine::TemplateReference::ByName(RewardPagesTemplateName);
    }
    const auto& awards = ev.Config().Awards;
    const std::uint32_t awardId = awards.empty() ? 0 : awards.front().AwardId;
    const auto pages = RewardPagesOf(_rewardPages.Prototype(Engine::TemplateTarget{}))
                           .Build(rewards, awardId, [](std::uint32_t amount) { return "+" + std::to_string(amount); });
    if (pages.Pages.empty()) {
        return false;
    }
    const std::uint32_t eventId = ev.EventId();
    const auto [overrideSorting, sortingIndex] = Sorting();
    Core::SubControllerLocalization* texts = _controller->Services().Localization;
    Core::CommonRewardPopupSettings settings;
    settings.ScreenId = "croco_quest_finish_win";
    settings.LocalizedTitle = Text(eventId, "um_croco_finish_win_title", true);
    settings.LocalizedButtonNext = Text(eventId, "um_croco_continue", true);
    settings.LocalizedButtonDone = Text(eventId, "um_croco_ok", true);
    settings.PagesTemplates = pages.Pages;
    settings.SpecificPagesObjects = pages.Objects;
    settings.OnOpen = std::move(onOpen);
    settings.OnClosed = std::move(onClosed);
    settings.SoundClick = SoundClick();
    settings.Translator = [texts, eventId](const std::string& key) {
        const std::string text =
            texts ? texts->GetTranslation(key, EventType, eventId, true, false).value_or("") : std::string();
        return std::pair{text, texts && texts->IsArabic()};
    };
    settings.AnalyticsEventMeta = ev.AnalyticsMeta();
    settings.Segment = ev.Segment();
    settings.StartIndex = startIndex;
    settings.IsOverrideSorting = overrideSorting;
    settings.SortingIndex = sortingIndex + 1;
    // The window manager's answer: a refused popup never closes, and a
    // caller waiting for its close would wait for ever.
    return WithAnimation(animated, [&] {
        return windows->Open<Core::CommonRewardPopupVc, Core::CommonRewardPopupSettings>(settings, true) != nullptr;
    });
}

bool SubControllerUi::OpenTutorial(CrocoQuestEvent& ev, int index, std::function<void()> onClosed, bool animated) {
    VaneUI::IWindowsManager* windows = Windows();
    if (!windows || !ev.IsCanShowFullUi() || !ev.Bundle() || ev.Bundle()->TutorialsPath.empty()) {
        return false;
    }
    if (!_tutorialPages.IsSet()) {
        _tutorialPages = Engine::TemplateReference::ByName(TutorialPagesTemplateName);
    }
    const auto pages = TutorialPagesOf(_tutorialPages.Prototype(Engine::TemplateTarget{}));
    if (pages.empty()) {
        return false;
    }
    const std::uint32_t eventId = ev.EventId();
    const auto [overrideSorting, sortingIndex] = Sorting();
    Core::SubControllerLocalization* texts = _controller->Services().Localization;
    CrocoQuestController* controller = _controller;
    Core::CommonTutorialPopupSettings settings;
    settings.ScreenId = "g_event_tutorial";
    settings.LocalizedTitle = Text(eventId, "um_croco_tutorial_title", true);
    settings.LocalizedButtonNext = Text(eventId, "um_croco_continue", true);
    settings.LocalizedButtonDone = Text(eventId, "um_croco_ok", true);
    settings.PagesTemplates = pages;
    settings.OnOpen = [controller, eventId] {
        if (const auto found = controller->Processor().GetEvent(eventId)) {
            found->Onboarding().OpenTutorial();
        }
    };
    settings.OnClosed = std::move(onClosed);
    settings.SoundClick = SoundClick();
    settings.Translator = [texts, eventId](const std::string& key) {
        const std::string text =
            texts ? texts->GetTranslation(key, EventType, eventId, true, false).value_or("") : std::string();
        return std::pair{text, texts && texts->IsArabic()};
    };
    settings.AnalyticsEventMeta = ev.AnalyticsMeta();
    settings.Segment = ev.Segment();
    settings.StartIndex = index;
    settings.IsOverrideSorting = overrideSorting;
    settings.SortingIndex = sortingIndex + 1;
    return WithAnimation(animated, [&] {
        return windows->Open<Core::CommonTutorialPopupVc, Core::CommonTutorialPopupSettings>(settings, true) !=
               nullptr;
    });
}

void SubControllerUi::CloseFinishPopup() {
    if (VaneUI::IWindowsManager* windows = Windows()) {
        windows->Close(Corvane::Core::TypeKey::Of<Core::CommonFinishPopupVc>(), true);
        windows->Close(Corvane::Core::TypeKey::Of<Core::CommonRewardPopupVc>(), true);
    }
}

} // namespace Corvane::Tallyrun::Events::CrocoQuest

// The reward popup of a won race: its pages and its opening.
#include "engine/GameObject.h"
#include "events/croco_quest/event/CrocoQuestEvent.h"
#include "events/croco_quest/module/CrocoQuestController.h"
#include "events/croco_quest/packages/CrocoQuestEventAssets.h"
#include "events/croco_quest/records/CrocoQuestConstants.h"
#include "events/croco_quest/ui/CrocoQuestRewardPagesTemplate.h"
#include "events/croco_quest/ui/SubControllerUi.h"
#include "events/framework/ui/SubControllerUi.h"
#include "events/framework/ui/popups/CommonFinishPopupVc.h"
#include "events/framework/ui/popups/CommonRewardPopupVc.h"
#include "events/framework/ui/popups/CommonSliderPageTemplates.h"
#include "events/framework/ui/popups/CommonTutorialPopupSettings.h"
#include "events/framework/ui/popups/CommonTutorialPopupVc.h"
#include "events/framework/ui/texts/SubControllerLocalization.h"
#include "ui/windows/IWindowsManager.h"

namespace Corvane::Tallyrun::Events::CrocoQuest {

namespace {

// What the reward and tutorial popups of an event share: their title and
// button texts, the pages' translator, the report's event, the page to open
// on and the draw order over every other window.
template <class Settings>
void FillSlider(Settings& settings, const CrocoQuestEvent& ev, Core::SubControllerLocalization* texts,
                const char* titleKey, int startIndex, std::pair<bool, int> sorting) {
    const std::uint32_t eventId = ev.EventId();
    // Holds the pointer and the id by value, because the translator below carries a copy of this
    // function into the settings and is called after FillSlider has returned. Without a
    // localization, or for a missing key, it gives an empty string.
    const auto text = [texts, eventId](const std::string& key) {
        return texts ? texts->GetTranslation(key, Constants::Module::EventTypeId, eventId, true, false)
                           .value_or("")
                     : std::string();
    };
    settings.LocalizedTitle = text(titleKey);
    settings.LocalizedButtonNext = text("um_croco_continue");
    settings.LocalizedButtonDone = text("um_croco_ok");
    // The second value tells the pages whether the text is Arabic; it is false without a
    // localization.
    settings.Translator = [text, texts](const std::string& key) {
        return std::pair{text(key), texts && texts->IsArabic()};
    };
    settings.AnalyticsEventMeta = ev.AnalyticsMeta();
    settings.Segment = ev.Segment();
    settings.StartIndex = startIndex;
    settings.IsOverrideSorting = sorting.first;
    settings.SortingIndex = sorting.second + 1;
}

} // namespace

bool SubControllerUi::OpenRewardPopup(CrocoQuestEvent& ev, std::function<void()> onOpen,
                                      std::function<void()> onClosed, bool animated) {
    std::vector<Core::EventsReward> rewards;
    for (const CrocoQuestEventBalanceReward& reward : ev.Progress().GetRewards()) {
        // The type is cast by its number, so the balance's reward types and the framework's must
        // keep matching values. A type added to one needs the same number in the other.
        rewards.push_back({static_cast<Core::EventsRewardType>(reward.RewardType), reward.Amount, {}});
    }
    // An empty list is passed on too: the other overload decides by the pages built, not by the
    // number of rewards.
    return OpenRewardPopup(ev, rewards, std::move(onOpen), std::move(onClosed), animated, 0);
}

bool SubControllerUi::OpenRewardPopup(CrocoQuestEvent& ev, const std::vector<Core::EventsReward>& rewards,
                                      std::function<void()> onOpen, std::function<void()> onClosed,
                                      bool animated, int startIndex) {
    VaneUI::IWindowsManager* windows = Windows();
    // Each early return here and below drops both callbacks without running them, so a caller that
    // gets false must carry on by itself.
    if (!windows || !ev.IsCanShowFullUi() || !ev.Bundle() || ev.Bundle()->RewardsPath.empty()) {
        return false;
    }
    if (!_rewardPages.IsSet()) {
        _rewardPages = Engine::TemplateReference::ByName(RewardPagesTemplateName);
    }
    // Only the first award in the config gets a page; 0 is passed when the event has none.
    const auto& awards = ev.Config().Awards;
    const std::uint32_t awardId = awards.empty() ? 0 : awards.front().AwardId;
    // The builder gets amounts as plain numbers and asks the callback for their text, which uses
    // this event's own counter mask.
    const auto pages = RewardPagesOf(_rewardPages.Prototype(Engine::TemplateTarget{}))
                           .Build(rewards, awardId, [this, eventId = ev.EventId()](std::uint32_t amount) {
                               return GetAmountLocalized(eventId, amount);
                           });
    if (pages.Pages.empty()) {
        return false;
    }
    Core::CommonRewardPopupSettings settings;
    settings.ScreenId = "croco_quest_finish_win";
    FillSlider(settings, ev, _controller->Services().Localization, "um_croco_finish_win_title", startIndex,
               Sorting());
    // The pages and their objects come from the same Build call and must be handed over together.
    settings.PagesTemplates = pages.Pages;
    settings.SpecificPagesObjects = pages.Objects;
    settings.OnOpen = std::move(onOpen);
    settings.OnClosed = std::move(onClosed);
    settings.SoundClick = SoundClick();
    // The window manager's answer: a refused popup never closes, and a
    // caller waiting for its close would wait for ever.
    return WithAnimation(animated, [&] {
        return windows->Open<Core::CommonRewardPopupVc, Core::CommonRewardPopupSettings>(settings, true) !=
               nullptr;
    });
}

std::vector<const Core::CommonTutorialSliderPage*> SubControllerUi::TutorialPages(const CrocoQuestEvent& ev) {
    // No bundle, no asset bytes and an asset that cannot be read all end the same way, in an empty
    // list, which OpenTutorial takes as nothing to show.
    const auto bytes = ResourceBytes(ev, ev.Bundle() ? ev.Bundle()->TutorialsPath : std::string());
    const auto asset = bytes ? CrocoQuestEventAssets::ReadTutorialPages(*bytes) : std::nullopt;
    std::vector<const Core::CommonTutorialSliderPage*> pages;
    if (!asset) {
        return pages;
    }
    for (const std::string& name : asset->TutorialPages) {
        // One reference is kept per template name, across openings as well. A list of A, B, A
        // makes two references and still gives three pages.
        auto [found, added] = _tutorialPages.try_emplace(name);
        if (added) {
            found->second = Engine::TemplateReference::ByName(name);
        }
        const Engine::GameObject* prototype = found->second.Prototype(Engine::TemplateTarget{});
        // A page the game has no template of would leave a hole in the pages.
        const auto* page = prototype ? prototype->GetComponent<Core::CommonTutorialSliderPage>() : nullptr;
        if (!page) {
            // One missing page gives up the whole tutorial. If B were left out of A, B, C, then C
            // would move from index 2 to 1, and both the starting index and the slide reported to
            // the onboarding would point at the wrong page.
            return {};
        }
        pages.push_back(page);
    }
    return pages;
}

bool SubControllerUi::OpenTutorial(CrocoQuestEvent& ev, int index, std::function<void()> onClosed,
                                   bool animated) {
    VaneUI::IWindowsManager* windows = Windows();
    if (!windows || !ev.IsCanShowFullUi() || !ev.Bundle() || ev.Bundle()->TutorialsPath.empty()) {
        return false;
    }
    // Built before the settings, so an incomplete tutorial stops here with no window opened and no
    // onboarding step run.
    const auto pages = TutorialPages(ev);
    if (pages.empty()) {
        return false;
    }
    const std::uint32_t eventId = ev.EventId();
    CrocoQuestController* controller = _controller;
    Core::CommonTutorialPopupSettings settings;
    settings.ScreenId = "croco_quest_tutorial";
    FillSlider(settings, ev, _controller->Services().Localization, "um_croco_tutorial_title", index,
               Sorting());
    settings.PagesTemplates = pages;
    // The onboarding is told from the open callback, not at the call, so a refused window does not
    // count as an opened tutorial. The event is found again by id, as it may be gone by then.
    settings.OnOpen = [controller, eventId] {
        if (const auto found = controller->Processor().GetEvent(eventId)) {
            found->Onboarding().OpenTutorial();
        }
    };
    settings.OnPageChanged = [controller, eventId](int page) {
        // The sign is tested before the cast: a page of -1 would otherwise become slide
        // 4294967295.
        if (const auto found = controller->Processor().GetEvent(eventId); found && page >= 0) {
            found->Onboarding().ChangeTutorialSlide(static_cast<std::uint32_t>(page));
        }
    };
    settings.OnClosed = std::move(onClosed);
    settings.SoundClick = SoundClick();
    return WithAnimation(animated, [&] {
        return windows->Open<Core::CommonTutorialPopupVc, Core::CommonTutorialPopupSettings>(settings,
                                                                                             true) != nullptr;
    });
}

void SubControllerUi::CloseFinishPopup() {
    if (VaneUI::IWindowsManager* windows = Windows()) {
        // A lost race opens the first window type and a won one the second. Both are asked to
        // close, so the caller need not know which ending was shown.
        windows->Close(Corvane::Core::TypeKey::Of<Core::CommonFinishPopupVc>(), true);
        windows->Close(Corvane::Core::TypeKey::Of<Core::CommonRewardPopupVc>(), true);
    }
}

} // namespace Corvane::Tallyrun::Events::CrocoQuest

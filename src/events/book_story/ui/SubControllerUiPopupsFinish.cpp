// The popups at a book's end: the rewards popup, the finish popup and the
// avatar reward.
#include "engine/GameObject.h"
#include "engine/TemplateReference.h"
#include "events/book_story/event/BookStoryEvent.h"
#include "events/book_story/module/BookStoryConstants.h"
#include "events/book_story/module/EventsBookStoryController.h"
#include "events/book_story/packages/EventsBookStoryData.h"
#include "events/book_story/ui/BookSliderSettings.h"
#include "events/book_story/ui/SubControllerUi.h"
#include "events/book_story/ui/SubControllerUiPopups.h"
#include "events/framework/bridges/SubControllerAvatars.h"
#include "events/framework/bridges/SubControllerRewards.h"
#include "events/framework/ui/SubControllerUi.h"
#include "events/framework/ui/popups/CommonAvatarRewardPopupVc.h"
#include "events/framework/ui/popups/CommonFinishPopupVc.h"
#include "events/framework/ui/popups/CommonRewardPopupVc.h"
#include "events/framework/ui/texts/LocalizationUtils.h"
#include "events/framework/ui/texts/SubControllerLocalization.h"
#include "ui/windows/IWindowsManager.h"

#include <algorithm>
#include <any>
#include <climits>

namespace Corvane::Tallyrun::Events::BookStory {
namespace {

// The reward page a registered template's prototype carries; null when the
// name is not registered or makes no page.
const Core::CommonRewardSliderPage* RewardPage(const std::optional<std::string>& name) {
    // An empty name counts as no name, so an award or reward entry left blank simply has no page.
    if (!name || name->empty()) {
        return nullptr;
    }
    Engine::GameObject* prototype =
        Engine::TemplateReference::ByName(*name).Prototype(Engine::TemplateTarget{});
    // This is the prototype's own component, not a copy. OpenRewardsPopup compares these pointers
    // to notice a template that is used twice.
    return prototype ? prototype->GetComponent<Core::CommonRewardSliderPage>() : nullptr;
}

} // namespace

std::string SubControllerUiPopups::GetAmountLocalized(std::uint32_t eventId, std::uint32_t amount) const {
    Core::SubControllerLocalization* texts = _ui.Texts();
    // Without localization the plain digits are shown, with neither mask nor symbols.
    if (!texts) {
        return std::to_string(amount);
    }
    const std::string mask =
        texts->GetTranslation("um_book_counter_mask", Constants::EventTypeId, eventId, false, false)
            .value_or("");
    const std::string k =
        texts->GetTranslation("um_book_counter_k", Constants::EventTypeId, eventId, true, false).value_or("");
    const std::string m =
        texts->GetTranslation("um_book_counter_m", Constants::EventTypeId, eventId, true, false).value_or("");
    // The formatter takes an int, so larger amounts are capped instead of turning negative:
    // 3000000000 is shown as 2147483647.
    const int value =
        static_cast<int>(std::min<std::uint32_t>(amount, static_cast<std::uint32_t>(INT32_MAX)));
    if (const Localization::LocalizationControllerBase* app = texts->App()) {
        return Core::LocalizationUtils::GetCounterFormatted(*app, value, mask, k, m, true);
    }
    // With no app controller to pass, the overload that takes the "." explicitly is used.
    return Core::LocalizationUtils::GetCounterFormatted(value, mask, k, m, true, ".");
}

// Builds a list of page templates with one object for each, then opens the slider on it. A false
// result can leave the sets added; taking them off is up to the caller, as TryOpenWinPopup does.
bool SubControllerUiPopups::OpenRewardsPopup(BookStoryEvent& event,
                                             const EventsBookStoryRewardsSliderPages& pages,
                                             const Rewards& rewards, std::function<void()> onOpen,
                                             std::function<void()> onClosed, bool animated, int startIndex) {
    VaneUI::IWindowsManager* windows = _ui.Windows();
    // Only another event popup blocks this one; the book screen may lie underneath.
    if (!windows || IsEventPopupOnTop() || !AddSets(event)) {
        return false;
    }
    const std::uint32_t id = event.EventId();
    // A book without config awards shows no award page.
    const auto& awards = event.Config().Awards;
    // Only the first configured award is shown, even if the config lists more.
    const std::optional<std::uint32_t> awardId =
        awards.empty() ? std::nullopt : std::optional<std::uint32_t>(awards.front().AwardId);
    // Page templates in order of first use; a template used again shows the later object.
    std::vector<std::pair<const Core::CommonRewardSliderPage*, std::any>> shown;
    // Two rewards that share a template make one page: amounts 10 and then 20 leave a single page
    // showing 20, in the place of the first.
    const auto add = [&shown](const Core::CommonRewardSliderPage* page, std::any object) {
        const auto same =
            std::ranges::find(shown, page, &std::pair<const Core::CommonRewardSliderPage*, std::any>::first);
        if (same != shown.end()) {
            same->second = std::move(object);
        } else {
            shown.emplace_back(page, std::move(object));
        }
    };
    bool awardAdded = false;
    const auto addAward = [&](bool solo) {
        if (awardAdded) {
            return;
        }
        // Set before the page is looked up, so the award gets one attempt. If the additional
        // template is missing, the solo one is not tried in its place after the loop.
        awardAdded = true;
        const Core::CommonRewardSliderPage* page =
            RewardPage(solo ? pages.AwardPageSolo : pages.AwardPageAdditional);
        if (awardId && page) {
            // The award page's object is the id as std::uint32_t, whereas a reward page's object
            // is a std::string. Whoever reads the std::any must ask for exactly that type.
            add(page, std::any(*awardId));
        }
    };
    Core::SubControllerRewards* gameRewards =
        _ui.Controller() ? _ui.Controller()->Framework().Rewards : nullptr;
    for (const auto& reward : rewards) {
        // Null entries and rewards the game cannot show are skipped, and without the rewards
        // bridge all of them are. The award can still fill the popup alone.
        if (!reward || !gameRewards ||
            !gameRewards->CanShowReward(static_cast<Core::EventsRewardType>(reward->RewardType))) {
            continue;
        }
        const std::string* name = pages.GetRewardPage(reward->RewardType);
        const Core::CommonRewardSliderPage* page = name ? RewardPage(*name) : nullptr;
        if (!page) {
            continue;
        }
        // Called only once a reward is known to have a page, which puts the award first and picks
        // its additional form. Two showable rewards with different templates give award, reward,
        // reward.
        addAward(false);
        add(page, std::any(GetAmountLocalized(id, reward->Amount)));
    }
    // Has an effect only if no reward made a page; the award then appears in its solo form.
    addAward(true);
    if (shown.empty()) {
        return false;
    }
    Core::CommonRewardPopupSettings s;
    FillSliderSettings(s, _ui, event, "um_book_finish_win_title", startIndex, GetPopupsOverrideSettings());
    // The two lists run in parallel: the object at an index belongs to the template at the same
    // index, so they must be filled together.
    for (auto& [page, object] : shown) {
        s.PagesTemplates.push_back(page);
        s.SpecificPagesObjects.push_back(std::move(object));
    }
    s.OnOpen = std::move(onOpen);
    s.OnClosed = std::move(onClosed);
    if (!animated) {
        if (Core::SubControllerUi* framework = _ui.FrameworkUi()) {
            framework->SetOffIsAnimatedOnce();
        }
    }
    return windows->Open<Core::CommonRewardPopupVc, Core::CommonRewardPopupSettings>(s, true) != nullptr;
}

// Neither sets a flag nor removes the sets on failure; TryShowLose does both around this call.
// `content` is passed on unchecked, so the caller tests it for null.
bool SubControllerUiPopups::OpenFinishPopup(BookStoryEvent& event,
                                            const Core::CommonFinishPopupContent* content,
                                            const std::string& placement, bool isWin,
                                            std::function<void()> onButtonPressed,
                                            std::function<void()> onPopupClosed) {
    VaneUI::IWindowsManager* windows = _ui.Windows();
    if (!windows || IsEventPopupOrScreenOnTop() || !AddSets(event)) {
        return false;
    }
    const std::uint32_t id = event.EventId();
    Core::CommonFinishPopupSettings s;
    s.LocalizedTitle = _ui.Text(id, "um_book_title");
    // Only the body text depends on `isWin`; the title, button and timer texts are the same for
    // both outcomes.
    s.LocalizedText = _ui.Text(id, isWin ? "um_book_completed_text" : "um_book_finish_lose_text");
    s.LocalizedButton = _ui.Text(id, "um_book_ok");
    s.AddTimerElapsed = true;
    s.LocalizedTimer = _ui.Text(id, "um_book_finish_lose_timer");
    s.OnClosed = std::move(onPopupClosed);
    s.OnButtonPressed = std::move(onButtonPressed);
    s.PopupContentTemplate = content;
    s.SoundClick = [this] { _ui.PlayClickSound(); };
    s.AnalyticsEventMeta = event.AnalyticsMeta();
    s.Segment = event.Progress().ContentSegment();
    s.OpenPlacement = placement;
    std::tie(s.IsOverrideSorting, s.SortingIndex) = GetPopupsOverrideSettings();
    return windows->Open<Core::CommonFinishPopupVc, Core::CommonFinishPopupSettings>(s, true) != nullptr;
}

// Shown once per event, as the progress flag records. It does not look at which window is on top,
// so callers choose the moment: TryShowWin comes here only after the rewards popup did not open.
bool SubControllerUiPopups::TryOpenRewardAvatarPopup(BookStoryEvent& event, const std::string& placement,
                                                     bool animated) {
    VaneUI::IWindowsManager* windows = _ui.Windows();
    Core::SubControllerAvatars* avatars = _ui.Controller() ? _ui.Controller()->Framework().Avatars : nullptr;
    // AddSets comes last, so an event without avatars or with its reward already shown returns
    // before any set is added.
    if (!windows || !avatars || !event.IsAvatars() || event.Progress().Data().IsAvatarRewardPopupShown() ||
        !AddSets(event)) {
        return false;
    }
    const std::uint32_t id = event.EventId();
    const std::uint32_t avatarId = event.AvatarId();
    Core::CommonAvatarRewardPopupSettings s;
    s.AvatarId = avatarId;
    s.LocalizedTitle = _ui.Text(id, "um_book_avatar_reward_title");
    s.LocalizedText = _ui.Text(id, "um_book_avatar_reward_text");
    s.LocalizedApplyButton = _ui.Text(id, "um_book_avatar_reward_button_apply");
    s.LocalizedLaterButton = _ui.Text(id, "um_book_avatar_reward_button_later");
    std::tie(s.IsOverrideSorting, s.SortingIndex) = GetPopupsOverrideSettings();
    // Applying only puts the avatar on. The claim is made below as soon as the popup is open, so
    // choosing the later button does not lose the prize.
    s.OnApply = [avatars, avatarId] { avatars->SetSpecialUserAvatar(avatarId); };
    s.OnClosed = [this] { _ui.SetOpenedEventId(std::nullopt); };
    s.SoundClick = [this] { _ui.PlayClickSound(); };
    s.AnalyticsEventMeta = event.AnalyticsMeta();
    s.Segment = event.Progress().ContentSegment();
    s.OpenPlacement = placement;
    if (!animated) {
        if (Core::SubControllerUi* framework = _ui.FrameworkUi()) {
            framework->SetOffIsAnimatedOnce();
        }
    }
    // A failed open returns before the claim and the flag, so the avatar remains due and a later
    // call can offer it again.
    if (!windows->Open<Core::CommonAvatarRewardPopupVc, Core::CommonAvatarRewardPopupSettings>(s, true)) {
        RemoveSets(id);
        return false;
    }
    _ui.SetOpenedEventId(id);
    avatars->ClaimAvatar(avatarId, "book");
    event.Progress().Data().SetIsAvatarRewardPopupShown(true);
    return true;
}

} // namespace Corvane::Tallyrun::Events::BookStory

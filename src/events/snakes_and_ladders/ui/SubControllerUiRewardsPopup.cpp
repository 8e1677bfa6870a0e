// The event's rewards popup: the framework's reward slider over the pages the
// event's assets name for the rewards given.
#include "events/framework/ui/popups/CommonRewardPopupVc.h"
#include "events/framework/ui/popups/CommonRewardSliderPages.h"
#include "events/snakes_and_ladders/ui/SubControllerUiSliderParts.h"

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

// Turns a list of rewards into slider pages: the rewards asset gives a template name for a reward
// type, and PageTemplate resolves that name to a page. FillSliderSettings then adds texts and
// report data, and OpenSlider asks the windows manager for the popup. Until that last call nothing
// is on screen, so the early exits have nothing to undo.
bool SubControllerUi::OpenRewardsPopup(SnakesAndLaddersEvent& ev,
                                       const std::vector<SnakesAndLaddersEventReward>& rewards,
                                       bool animated) {
    const auto read =
        ev.Bundle() ? ReadAsset(ev, ev.Bundle()->RewardsPath, &SnakesAndLaddersEventAssets::ReadRewardPages)
                    : std::nullopt;
    if (!read) {
        return false;
    }
    Core::CommonRewardPopupSettings s;
    for (const SnakesAndLaddersEventReward& reward : rewards) {
        const auto name = read->GetRewardPage(reward.RewardType);
        // A reward without a page name or without a template is skipped in both lists, which keeps
        // them aligned by index: amounts 5 and 2, the first without a page, give one page with
        // "+2".
        if (const auto* page = name ? PageTemplate<Core::CommonRewardSliderPage>(*name) : nullptr) {
            s.PagesTemplates.push_back(page);
            s.SpecificPagesObjects.emplace_back("+" + std::to_string(reward.Amount));
        }
    }
    if (s.PagesTemplates.empty()) {
        return false;
    }
    s.ScreenId = "snakes_and_ladders_reward";
    FillSliderSettings(s, ev, "um_snl_reward_title", std::string("um_snl_reward_text"));
    return OpenSlider<Core::CommonRewardPopupVc>(s, animated);
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders

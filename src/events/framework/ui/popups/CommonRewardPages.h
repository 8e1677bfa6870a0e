#pragma once

#include "events/framework/contract/EventContractTypes.h"

#include <algorithm>
#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Corvane::Tallyrun::Events::Core {

// The reward popup's pages of an event: the award's page shown alone or
// with rewards, and a page per reward type. Pages are the caller's (they
// outlive this); any may be null.
template <class Page> struct CommonRewardPages {
    const Page* AwardPageSolo = nullptr;
    const Page* AwardPageAdditional = nullptr;
    std::vector<std::pair<EventsRewardType, const Page*>> Items;

    // The first item's page of the type; null without one.
    const Page* GetRewardPage(EventsRewardType type) const {
        const auto found = std::ranges::find(Items, type, &std::pair<EventsRewardType, const Page*>::first);
        return found == Items.end() ? nullptr : found->second;
    }

    struct Built {
        std::vector<const Page*> Pages;
        // Each page's object, in page order: the award id (std::uint32_t) or
        // the reward's amount as shown (std::string).
        std::vector<std::any> Objects;
    };
    // The rewards' pages in their order, the award's page with rewards before
    // the first; without a reward page, the award's page alone. Without an
    // award, no award page. A page shows once, at its first place. No
    // pages: empty.
    Built Build(const std::vector<EventsReward>& rewards, std::optional<std::uint32_t> awardId,
                const std::function<std::string(std::uint32_t)>& amountText) const {
        Built built;
        const auto add = [&built](const Page* page, std::any object) {
            if (page && std::ranges::find(built.Pages, page) == built.Pages.end()) {
                built.Pages.push_back(page);
                built.Objects.push_back(std::move(object));
            }
        };
        bool anyRewardPage = false;
        for (const EventsReward& reward : rewards) {
            const Page* page = GetRewardPage(reward.RewardType);
            if (!page) {
                continue;
            }
            if (!anyRewardPage && awardId) {
                add(AwardPageAdditional, *awardId);
            }
            anyRewardPage = true;
            add(page, amountText ? amountText(reward.Amount) : std::to_string(reward.Amount));
        }
        if (!anyRewardPage && awardId) {
            add(AwardPageSolo, *awardId);
        }
        return built;
    }
};

} // namespace Corvane::Tallyrun::Events::Core

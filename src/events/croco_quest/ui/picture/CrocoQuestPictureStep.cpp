/*
 * Works out one race step as plain values: which markers fall, where one lands, and how high a
 * jump is at a given moment.
 */
#include "events/croco_quest/ui/picture/CrocoQuestPictureStep.h"

#include <algorithm>

namespace Corvane::Tallyrun::Events::CrocoQuest::CrocoQuestPictureStep {

Falls PlanFalls(bool userFailed, const std::optional<std::vector<std::uint32_t>>& failedKeys,
                const std::vector<std::uint32_t>& shownKeys, std::uint32_t realFailed,
                std::uint32_t minimalPerMove) {
    Falls falls;
    falls.User = userFailed;
    const auto visible = static_cast<std::uint32_t>(failedKeys ? failedKeys->size() : 0);
    // With 5 bots out, a minimum of 3 and one key listed, Extra is 2. The player's own fall does
    // not count towards it.
    const std::uint32_t least = std::min(realFailed, minimalPerMove);
    // The listed count, not the markers found, as the shown step counts them.
    falls.Extra = least > visible ? least - visible : 0;
    if (failedKeys) {
        for (const std::uint32_t key : *failedKeys) {
            if (std::ranges::find(shownKeys, key) != shownKeys.end() &&
                std::ranges::find(falls.Keys, key) == falls.Keys.end()) {
                falls.Keys.push_back(key);
            }
        }
    }
    return falls;
}

Landing StartPointLanding(float x, float y, IRaceRandom& random) {
    // The clamps hold the landing within its bounds whatever the random source returns.
    const float sideways = std::clamp(random.Range(-20, 20), -20.0f, 20.0f);
    const auto below = static_cast<float>(std::clamp(random.Below(20), 0, 19));
    return {x + sideways, y - (below + 50)};
}

float ArcHeight(float height, float t) {
    // Without the clamp, an ease that overshoots 1 would give a negative height. A height of 60
    // gives 45 at t 0.25 and 60 at 0.5.
    const float clamped = std::clamp(t, 0.0f, 1.0f);
    return height * 4 * clamped * (1 - clamped);
}

} // namespace Corvane::Tallyrun::Events::CrocoQuest::CrocoQuestPictureStep

/*
 * Works out, from plain numbers and without touching a view, which stages, labels and coin amounts
 * the bet's displays show. BubbleStage maps a bubble to its stage and StageToBubbleIdx goes the
 * other way, so a change to one has to be matched in the other.
 */
#include "economy/ui/views/extra_challenge/ExtraChallengeProgress.h"

#include <cmath>

namespace Corvane::Tallyrun::ExtraChallenge::ExtraChallengeProgress {

namespace {
constexpr const char* LeftOut = "...";
}

// With target 7 and 4 bubbles, indexes 0 to 3 stand for stages 1, 2, 6 and 7, and BubbleText shows
// the 6 as "...".
std::int32_t BubbleStage(std::int32_t index, std::int32_t count, std::int32_t target) {
    if (count < target && index >= count - 2) {
        return target - (count - 1 - index);
    }
    return index + 1;
}

std::string BubbleText(std::int32_t index, std::int32_t count, std::int32_t target) {
    const std::int32_t stage = BubbleStage(index, count, target);
    if (count < target && stage == target - 1) {
        return LeftOut;
    }
    return std::to_string(stage);
}

std::optional<std::int32_t> StageToBubbleIdx(std::int32_t current, std::int32_t target, std::int32_t count) {
    std::int32_t index = 0;
    if (count >= target) {
        index = current - 1;
    } else if (current == target - 1) {
        index = count - 2;
    } else if (current == target) {
        index = count - 1;
    } else if (current > 2) {
        return std::nullopt;
    } else {
        index = current - 1;
    }
    if (index < 0 || index >= count) {
        return std::nullopt;
    }
    return index;
}

RestartGroups RestartPopupGroups(std::int32_t stage, std::int32_t target) {
    RestartGroups groups;
    groups.SingleStage = target == 1;
    groups.Stage1Text = target > 2 ? LeftOut : "1";
    groups.Stage2Text = target < 3 ? "2" : std::to_string(target);
    groups.Stage1Completed = target > 2 ? stage == target : (target == 2 && stage == 2);
    return groups;
}

std::string_view CompleteDescriptionKey(std::int32_t target) {
    return target == 1 ? "extra_challenge_complete_popup_description_1"
                       : "extra_challenge_complete_popup_description_1_plural";
}

std::string_view MissedDescriptionKey(std::int32_t target) {
    return target == 1 ? "extra_challenge_missed_popup_description"
                       : "extra_challenge_missed_popup_description_plural";
}

// From 100 with a prize of 10 in 4 steps the values are 100, 103, 107 and 110. Zero steps give an
// empty list.
std::vector<std::int32_t> CollectSteps(std::int32_t before, std::int32_t prize, std::int32_t steps) {
    std::vector<std::int32_t> values;
    for (std::int32_t i = 0; i < steps; ++i) {
        // One coin moves the whole prize at once.
        const double share = steps > 1 ? static_cast<double>(i) / (steps - 1) : 1.0;
        values.push_back(before + static_cast<std::int32_t>(std::nearbyint(share * prize)));
    }
    return values;
}

} // namespace Corvane::Tallyrun::ExtraChallenge::ExtraChallengeProgress

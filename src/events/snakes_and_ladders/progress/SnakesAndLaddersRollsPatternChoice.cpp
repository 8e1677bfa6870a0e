/*
 * Chooses the next dice pattern by narrowing the list in steps. ChooseNext sorts the patterns into
 * two candidate lists and hands them to FindNext, the stricter one first; FindNext draws at random
 * until it meets a valid pattern or runs out. The last pattern is the fallback.
 */
#include "events/snakes_and_ladders/progress/SnakesAndLaddersRollsPatternChoice.h"

#include "events/snakes_and_ladders/validation/SnakesAndLaddersRecordRules.h"

namespace Corvane::Tallyrun::Events::SnakesAndLadders::SnakesAndLaddersRollsPatternChoice {

std::optional<SnakesAndLaddersEventRollsPattern>
ChooseNext(const SnakesAndLaddersEventRollsPattern* last,
           std::span<const SnakesAndLaddersEventRollsPattern> patterns, Base::Random& random,
           const InvalidPatternReport& report) {
    std::vector<SnakesAndLaddersEventRollsPattern> others;
    std::vector<SnakesAndLaddersEventRollsPattern> otherGroups;
    for (const auto& pattern : patterns) {
        // Without a usable last pattern there is no group to avoid, so every pattern is a plain
        // candidate.
        if (!last || last->PatternId == 0) {
            others.push_back(pattern);
        } else if (pattern.PatternId != last->PatternId) {
            others.push_back(pattern);
            // With last 3 in group 1 and patterns 4 in group 1 and 5 in group 2, others holds both
            // and otherGroups only 5.
            if (pattern.Group != last->Group) {
                otherGroups.push_back(pattern);
            }
        }
    }
    std::optional<SnakesAndLaddersEventRollsPattern> pick;
    if (!otherGroups.empty()) {
        pick = FindNext(std::move(otherGroups), random, report);
    }
    if (!pick) {
        pick = FindNext(std::move(others), random, report);
    }
    if (pick) {
        return pick;
    }
    // Given back as it stands, without a validity check.
    if (last) {
        return *last;
    }
    report("no-valid-patterns");
    return std::nullopt;
}

std::optional<SnakesAndLaddersEventRollsPattern>
FindNext(std::vector<SnakesAndLaddersEventRollsPattern> candidates, Base::Random& random,
         const InvalidPatternReport& report) {
    // Each failed draw removes one candidate, so the loop ends.
    while (!candidates.empty()) {
        const auto index =
            static_cast<std::size_t>(random.Next(0, static_cast<std::int32_t>(candidates.size())));
        const auto valid = SnakesAndLaddersEventRollsPatternExt::IsValid(candidates[index]);
        if (valid) {
            return candidates[index];
        }
        report(valid.Error().message);
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(index));
    }
    return std::nullopt;
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders::SnakesAndLaddersRollsPatternChoice

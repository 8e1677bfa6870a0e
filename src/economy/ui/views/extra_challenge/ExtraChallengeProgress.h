#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the coin bet's popups and the game window's progress bubbles show for
// a bet, apart from drawing: which texts, which groups, which bubble a new
// field clear completes. The views read these; tests pin them here.
namespace Corvane::Tallyrun::ExtraChallenge::ExtraChallengeProgress {

// At most this many bubbles stand for the stages; a longer bet shows its
// first stages, "..." for the one before the last, and the last.
inline constexpr std::int32_t MaxBubbles = 4;

inline std::int32_t BubbleCount(std::int32_t target) {
    return target < MaxBubbles ? target : MaxBubbles;
}

// The stage that bubble `index` of `count` stands for.
std::int32_t BubbleStage(std::int32_t index, std::int32_t count, std::int32_t target);
// The bubble's label: the stage, or "..." for the one before the last when
// stages are left out.
std::string BubbleText(std::int32_t index, std::int32_t count, std::int32_t target);
// The bubble that reaching `current` completes; none when it is hidden
// behind "..." or outside the bubbles.
std::optional<std::int32_t> StageToBubbleIdx(std::int32_t current, std::int32_t target, std::int32_t count);

// The restart popup's stage line for the no-moves offer.
struct RestartGroups {
    bool SingleStage = false;
    std::string Stage1Text;
    std::string Stage2Text;
    // The completed first circle and line; otherwise the plain ones show.
    bool Stage1Completed = false;
};
// `stage` is the field clears reached plus one.
RestartGroups RestartPopupGroups(std::int32_t stage, std::int32_t target);

// The text keys of a bet with `target`.
std::string_view CompleteDescriptionKey(std::int32_t target);
std::string_view MissedDescriptionKey(std::int32_t target);

// The coins the offer popup counts down to after a bet: never below zero.
inline std::int32_t CoinsAfterBet(std::int32_t coins, std::int32_t price) {
    return coins - price > 0 ? coins - price : 0;
}
// The shown coins at each coin of the complete popup's flight: from `before`
// up to `before + prize` at the last of `steps` coins.
std::vector<std::int32_t> CollectSteps(std::int32_t before, std::int32_t prize, std::int32_t steps);

} // namespace Corvane::Tallyrun::ExtraChallenge::ExtraChallengeProgress

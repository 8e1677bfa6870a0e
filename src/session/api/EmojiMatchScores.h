#pragma once

#include <cstdint>

namespace Corvane::Tallyrun::GameUi {

// The game's score before and after one match, as the emoji popups compare
// them with the best scores.
struct EmojiMatchScores {
    std::int32_t Before = 0;
    std::int32_t After = 0;

    friend bool operator==(const EmojiMatchScores&, const EmojiMatchScores&) = default;
};

} // namespace Corvane::Tallyrun::GameUi

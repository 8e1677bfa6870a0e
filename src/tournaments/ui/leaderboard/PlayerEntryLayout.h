#pragma once

#include "engine/Vector2.h"

#include <optional>

// Where a leaderboard row puts its star icon, gift and name around the score,
// which is anchored at the row's right side. Values are horizontal offsets in
// layout units; the row component measures the widths and applies the result.
namespace Corvane::Tallyrun::Tournaments::UI {

struct PlayerEntryLayoutInput {
    float ScoreWidth = 0;                  // the preferred width of the widest score text
    float ScoreX = 0;                      // the score label's right edge, from the row's right
    std::optional<float> SpecialIconWidth; // none without a star icon
    float SpecialIconPaddingToLeft = 0;
    float SpecialIconPaddingToRight = 0;
    std::optional<float> GiftWidth; // none without an active gift
    float GiftPaddingToLeft = 0;
    float GiftPaddingToRight = 0;
    std::optional<float> AvatarWidth; // none without an avatar view
    float AvatarPaddingToRight = 0;
    Engine::Vector2 DefaultMinOffset{68, -10};
    Engine::Vector2 DefaultMaxOffset{-16, 10};
};

struct PlayerEntryLayoutResult {
    std::optional<float> SpecialIconX;
    std::optional<float> GiftX;
    Engine::Vector2 NameOffsetMin; // left, bottom
    Engine::Vector2 NameOffsetMax; // right, top
};

PlayerEntryLayoutResult LayOutPlayerEntry(const PlayerEntryLayoutInput& in);

} // namespace Corvane::Tallyrun::Tournaments::UI

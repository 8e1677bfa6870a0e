/*
 * Stacks the star icon, the gift and the name leftwards from the score, with `s` summing the width
 * taken so far.
 */
#include "tournaments/ui/leaderboard/PlayerEntryLayout.h"

#include <cmath>

namespace Corvane::Tallyrun::Tournaments::UI {

PlayerEntryLayoutResult LayOutPlayerEntry(const PlayerEntryLayoutInput& in) {
    PlayerEntryLayoutResult out;
    const float w = in.ScoreWidth;
    float s = 0;
    if (in.SpecialIconWidth) {
        out.SpecialIconX = -(w + in.SpecialIconPaddingToRight - in.ScoreX);
        s = *in.SpecialIconWidth + in.SpecialIconPaddingToLeft + in.SpecialIconPaddingToRight;
    }
    if (in.GiftWidth) {
        // Half the width is added because this is the gift's centre. With a score 40 wide at x
        // -16, an icon of 20, a gift of 30 and paddings of 4, the icon lands at -60, the gift at
        // -103, and the name ends at -122.
        out.GiftX = -(*in.GiftWidth / 2 + s + w + in.GiftPaddingToRight - in.ScoreX);
        s += *in.GiftWidth + in.GiftPaddingToLeft + in.GiftPaddingToRight;
    }
    const float a = in.AvatarWidth ? *in.AvatarWidth + in.AvatarPaddingToRight : 0;
    const auto& max = in.DefaultMaxOffset;
    const auto& min = in.DefaultMinOffset;
    const float sign = max.x > 0 ? 1.0f : (max.x < 0 ? -1.0f : 0.0f);
    out.NameOffsetMax = {(w + s + std::fabs(max.x)) * sign, max.y};
    out.NameOffsetMin = {a + min.x, min.y};
    return out;
}

} // namespace Corvane::Tallyrun::Tournaments::UI

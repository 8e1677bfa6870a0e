#pragma once

#include <optional>

namespace Corvane::Tallyrun::Events::WaterSort {

// The spacing of the event screen's moves counter: left offset, the icon,
// a space, the number, the right offset, and the advert badge after its own
// space when the badge shows.
struct WaterSortCounterLayout {
    float OffsetLeft = 3;
    float OffsetRight = 8;
    float Space = 4;
    float SpaceBeforeAdBadge = 2;

    // The frame that fits a number `textWidth` wide; `badgeWidth` when the
    // badge shows. A 30-wide number and a 40-wide icon: 85, with a 20-wide
    // badge 107.
    float FrameWidth(float textWidth, float iconWidth, std::optional<float> badgeWidth = std::nullopt) const {
        const float content = textWidth + OffsetLeft + OffsetRight + Space + iconWidth;
        return badgeWidth ? content + *badgeWidth + SpaceBeforeAdBadge : content;
    }
};

} // namespace Corvane::Tallyrun::Events::WaterSort

/*
 * Computes scroll positions and slot indices from plain numbers, with no state of its own.
 * RightEdge adds up padding, widths and gaps, and the scroll position, strip offset and focus test
 * all build on it. Slot indices start at 0 on the left.
 */
#include "menus/banners/kit/BannerGeometry.h"

#include <algorithm>

namespace Corvane::BannerScrolling::BannerGeometry {

float RightOffset(const Strip& s, int index) {
    if (s.ActiveChildren == index + 1) {
        return s.PaddingRight;
    }
    const float n = static_cast<float>(s.ScreenCount);
    return (s.Viewport - (s.BannerWidth * n + s.Spacing * (n - 1))) / 2;
}

float RightEdge(const Strip& s, int index, float padding) {
    const float i = static_cast<float>(index);
    return s.BannerWidth * (i + 1) + s.PaddingLeft + s.Spacing * i + padding;
}

float RightEdge(const Strip& s, int index) {
    return RightEdge(s, index, RightOffset(s, index));
}

float NormalizedPosition(const Strip& s, int index) {
    const float end = RightEdge(s, s.ActiveChildren - 1);
    if (end - s.Viewport <= 0) {
        return 0;
    }
    // With width 100, spacing 10, paddings 20, viewport 250, two banners a screen and five active
    // slots, the right edges of slots 1, 2 and 4 are 250, 360 and 580, giving 0, 1/3 and 1.
    const float p = (RightEdge(s, index) - s.Viewport) / (end - s.Viewport);
    return std::clamp(p, 0.0f, 1.0f);
}

float StripOffset(const Strip& s, int index) {
    const float end = RightEdge(s, s.Slots - 1);
    if (end < s.Viewport) {
        return 0;
    }
    // Same numbers: slot 1 gives 165 and slot 4 gives -165. Slot 0 would give 275 and is capped at
    // 165, the strip's left end.
    return std::min(s.Viewport / 2 + end / 2 - RightEdge(s, index), end / 2 - s.Viewport / 2);
}

bool IsFocused(const Strip& s, int index, float stripWidth, float stripX) {
    const float p =
        stripX - (stripWidth - s.Viewport) / 2 + (RightEdge(s, index) - s.PaddingLeft - s.BannerWidth);
    return p >= 0 && p + s.BannerWidth <= s.Viewport;
}

int StoredLastIndex(int index, int screenCount, int slots) {
    if (screenCount - 1 > index) {
        return screenCount - 1;
    }
    return std::min(index, slots - 1);
}

int FindByOrderPriority(std::span<const std::uint32_t> orderPriorities, std::uint32_t priority) {
    // Among 10, 20, 30 a priority of 15 finds index 1 and 40 falls back to index 2.
    const auto found = std::ranges::find_if(orderPriorities, [&](std::uint32_t p) { return p >= priority; });
    if (found != orderPriorities.end()) {
        return static_cast<int>(found - orderPriorities.begin());
    }
    return static_cast<int>(orderPriorities.size()) - 1;
}

int InsertionIndex(std::span<const std::uint32_t> orderPriorities, std::uint32_t priority) {
    // Adding 20 to 10, 20, 20, 30 gives index 3.
    const auto found = std::ranges::find_if(orderPriorities, [&](std::uint32_t p) { return p > priority; });
    return static_cast<int>(found - orderPriorities.begin());
}

int ClosestIndex(std::span<const float> distances) {
    if (distances.empty()) {
        return 0;
    }
    return static_cast<int>(std::ranges::min_element(distances) - distances.begin());
}

} // namespace Corvane::BannerScrolling::BannerGeometry

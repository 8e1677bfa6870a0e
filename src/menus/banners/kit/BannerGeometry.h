#pragma once

#include <cstdint>
#include <span>

// The strip's arithmetic, computed from the settings and the layout group's
// paddings rather than measured, so that a scroll can be planned in the frame
// in which slots were added (before the layout has placed them).
namespace Corvane::BannerScrolling::BannerGeometry {

// All in the strip's own units.
struct Strip {
    float BannerWidth = 0;  // w
    float Spacing = 0;      // s
    float PaddingLeft = 0;  // L
    float PaddingRight = 0; // R
    float Viewport = 0;     // V
    int ScreenCount = 0;    // n, banners meant to fit on screen
    int ActiveChildren = 0; // A, children of the strip whose own flag is on
    int Slots = 0;          // N
};

// The right padding for the last active slot, else the centring margin.
float RightOffset(const Strip& s, int index);
float RightEdge(const Strip& s, int index, float padding);
float RightEdge(const Strip& s, int index);
// The scroll view's horizontal position (0..1) that brings slot `index` to
// the right edge; 0 when the strip does not pass the viewport.
float NormalizedPosition(const Strip& s, int index);
// The strip's local x that shows slot `index` at the right edge.
float StripOffset(const Strip& s, int index);
// Whether slot `index` lies wholly inside the viewport with the strip of
// width `stripWidth` at anchored x `stripX`.
bool IsFocused(const Strip& s, int index, float stripWidth, float stripX);

// The index SetLastBannerIndex stores for a request of `index`: never left
// of the first screenful, never past the last slot.
int StoredLastIndex(int index, int screenCount, int slots);
// The first slot whose order priority is at least `priority`, else the last
// (-1 for an empty strip).
int FindByOrderPriority(std::span<const std::uint32_t> orderPriorities, std::uint32_t priority);
// Before the first slot of a strictly greater priority: the newest of equal
// priorities comes last.
int InsertionIndex(std::span<const std::uint32_t> orderPriorities, std::uint32_t priority);
// The slot nearest the snapping line (the earliest on a tie); 0 for none.
int ClosestIndex(std::span<const float> distances);

} // namespace Corvane::BannerScrolling::BannerGeometry

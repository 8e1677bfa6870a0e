/*
 * Pure arithmetic for the prize strip, the band above the boards and the prize places: results
 * depend on the arguments alone, no rect is touched, and calls may come in any order.
 */
#include "tournaments/ui/leaderboard/LeaderboardsPrizesLayout.h"

namespace Corvane::Tallyrun::Tournaments::UI::LeaderboardsPrizesLayout {

PrizesStripPlacement StripPlacement(float rootWidth, float preferredSize) {
    PrizesStripPlacement out;
    // With a preferred size of 359 and margins of 8 the limit is 375: a root 374 wide stretches,
    // while one exactly 375 wide stays centred.
    if (rootWidth < preferredSize + 2 * StripMargin) {
        out.Stretched = true;
        out.AnchorMin = {0, 0};
        out.AnchorMax = {1, 0};
        out.OffsetLeft = StripMargin;
        // Measured from the right anchor, so an inset has to be negative.
        out.OffsetRight = -StripMargin;
        return out;
    }
    out.AnchorMin = {0.5f, 0};
    out.AnchorMax = {0.5f, 0};
    out.Width = preferredSize;
    return out;
}

float StripY(LeaderboardsLayoutKind kind, bool areAvatarsEnabled) {
    float y = 12;
    if (kind == LeaderboardsLayoutKind::TabletLandscape) {
        y = 16;
    } else if (kind == LeaderboardsLayoutKind::TabletPortrait) {
        y = 24;
    }
    return areAvatarsEnabled ? y : y + 4;
}

float TopHeight(LeaderboardsLayoutKind kind, bool hasSegmentedControls, bool areAvatarsEnabled) {
    float h = 310;
    if (kind == LeaderboardsLayoutKind::TabletLandscape) {
        h = 347;
    } else if (kind == LeaderboardsLayoutKind::TabletPortrait) {
        h = 355;
    }
    // The reductions add up: a portrait tablet with neither segmented controls nor avatars gets
    // 355 - 48 - 8 = 299.
    if (!hasSegmentedControls) {
        h -= 48;
    }
    if (!areAvatarsEnabled) {
        h -= 8;
    }
    return h;
}

float BoardsTopOffset(LeaderboardsLayoutKind kind) {
    switch (kind) {
    case LeaderboardsLayoutKind::TabletLandscape:
        return -8;
    case LeaderboardsLayoutKind::TabletPortrait:
        return -24;
    case LeaderboardsLayoutKind::Phone:
        break;
    }
    // Phones leave the switch by `break` and land here.
    return -4;
}

float PlaceHeight(bool isFirstPlace, bool areAvatarsEnabled) {
    const float h = isFirstPlace ? 117.0f : 106.0f;
    return areAvatarsEnabled ? h : h - 4;
}

} // namespace Corvane::Tallyrun::Tournaments::UI::LeaderboardsPrizesLayout

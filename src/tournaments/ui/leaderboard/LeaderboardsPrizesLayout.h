#pragma once

#include "engine/Vector2.h"

// The measures of the leaderboards screen's prize strip and of the band above
// the boards, by device kind, page switcher and whether avatars are on. The
// configurators apply them to their rects.
namespace Corvane::Tallyrun::Tournaments::UI {

enum class LeaderboardsLayoutKind { Phone = 0, TabletLandscape = 1, TabletPortrait = 2 };

struct PrizesStripPlacement {
    bool Stretched = false;
    Engine::Vector2 AnchorMin;
    Engine::Vector2 AnchorMax;
    // Left and right edge offsets when stretched.
    float OffsetLeft = 0;
    float OffsetRight = 0;
    // The horizontal size when centred.
    float Width = 0;
};

namespace LeaderboardsPrizesLayout {

inline constexpr float StripMargin = 8;

// A strip too narrow for its preferred size and both margins stretches along
// the bottom edge; otherwise it is centred at its preferred size.
PrizesStripPlacement StripPlacement(float rootWidth, float preferredSize);
float StripY(LeaderboardsLayoutKind kind, bool areAvatarsEnabled);
// The height of the band above the boards.
float TopHeight(LeaderboardsLayoutKind kind, bool hasSegmentedControls, bool areAvatarsEnabled);
// The top offset of the boards' rect.
float BoardsTopOffset(LeaderboardsLayoutKind kind);
// A prize place's height: the first place stands taller.
float PlaceHeight(bool isFirstPlace, bool areAvatarsEnabled);

} // namespace LeaderboardsPrizesLayout
} // namespace Corvane::Tallyrun::Tournaments::UI

#pragma once

#include <optional>

namespace Corvane::Tallyrun::Events::Postcard {

// The event screen's layout values, in the canvas's layout units; the
// SpacePercent fields are weights of the free space, the card and shift
// percentages fractions of the layout root's height.
struct PostcardEventScreenDynamicConfiguratorSettings {
    float PhoneConstTopOffset = 100;
    float PhoneConstCardHeader = 36;
    float PhoneConstPaginator = 20;
    float PhoneConstButton = 50;
    float PhoneDynamicTopSpacePercent = 1;
    float PhoneDynamicMiddleSpaceMax = 24;
    float PhoneDynamicBottomSpacePercent = 1.5F;
    float PhoneDynamicBottomShiftPercent = 0.05F;
    float PhoneConstCardXOffset = 20;
    float TabletConstTopOffset = 44;
    float TabletConstTimer = 48;
    float TabletConstCardHeader = 36;
    float TabletConstPaginator = 20;
    float TabletConstButton = 50;
    float TabletConstTimerOffset = 24;
    float TabletConstPaginatorSpace = 40;
    float TabletDynamicTopSpacePercent = 1;
    float TabletDynamicMiddleSpacePercent = 1;
    float TabletDynamicBottomSpacePercent = 2;
    float TabletCardPercent = 0.5F;
    float TabletLConstTimerOffset = 16;
    float TabletLConstPaginatorSpace = 16;
    float TabletLDynamicTopSpacePercent = 1;
    float TabletLDynamicMiddleSpacePercent = 1;
    float TabletLDynamicBottomSpacePercent = 2;
    float TabletLCardPercent = 0.55F;
    float DefaultAvatarBadgeOffset = 16;
    float PhoneAvatarBadgeIphoneSeOffset = 4;
};

// Where the screen's blocks go in a layout root of `Width` × `Height`: the
// postcard edge and the anchored y of each block's root (x is always 0);
// cards and timer go down from the top (negative), paginator and button up
// from the bottom. A phone leaves the timer where it is.
struct PostcardScreenLayout {
    // Phone roots narrower than this take the small badge offset.
    static constexpr float IphoneSeWidthBorder = 330;

    float CardSize = 0;
    std::optional<float> TimerY;
    float CardsY = 0;
    float PaginatorY = 0;
    float ButtonY = 0;
    float BadgeY = 0;

    // A landscape tablet is one wider than high.
    static PostcardScreenLayout Compute(const PostcardEventScreenDynamicConfiguratorSettings& settings,
                                        float width, float height, bool isTablet);
};

} // namespace Corvane::Tallyrun::Events::Postcard

/*
 * Computes where the event screen's parts stand from its width, height and settings, with one
 * formula for phones and one for tablets. Both subtract the fixed heights from the screen's height
 * and share what is left among the gaps by weight. Offsets measured down from the top are
 * negative, those measured up from the bottom positive. Nothing is kept between calls, so a resize
 * just computes again.
 */
#include "events/postcard/ui/screen/PostcardScreenLayout.h"

#include <algorithm>
#include <cmath>

namespace Corvane::Tallyrun::Events::Postcard {

namespace {

PostcardScreenLayout Phone(const PostcardEventScreenDynamicConfiguratorSettings& s, float width,
                           float height) {
    PostcardScreenLayout layout;
    layout.CardSize = width - 2 * s.PhoneConstCardXOffset;
    // Halves go to the even neighbour.
    const float shift = std::nearbyint(height * s.PhoneDynamicBottomShiftPercent);
    float free = height - shift -
                 (s.PhoneConstTopOffset + s.PhoneConstCardHeader + s.PhoneConstPaginator +
                  s.PhoneConstButton + layout.CardSize);
    // The gap between cards and paginator takes its share first, up to its maximum, and no offset
    // stores it. With 200 free and a maximum of 80, 120 remain; with 50 free, or a negative
    // amount, 0 remains.
    free -= std::min(free, s.PhoneDynamicMiddleSpaceMax);
    // The weights need not add up to 1, but their sum must not be zero: 120 free with weights 1
    // and 2 gives gaps of 40 and 80.
    const float unit = free / (s.PhoneDynamicTopSpacePercent + s.PhoneDynamicBottomSpacePercent);
    layout.CardsY = -(s.PhoneConstTopOffset + s.PhoneDynamicTopSpacePercent * unit + s.PhoneConstCardHeader);
    layout.PaginatorY = shift + s.PhoneDynamicBottomSpacePercent * unit + s.PhoneConstButton;
    layout.ButtonY = shift;
    layout.BadgeY = -(s.TabletConstTopOffset + (width >= PostcardScreenLayout::IphoneSeWidthBorder
                                                    ? s.DefaultAvatarBadgeOffset
                                                    : s.PhoneAvatarBadgeIphoneSeOffset));
    return layout;
}

PostcardScreenLayout Tablet(const PostcardEventScreenDynamicConfiguratorSettings& s, float width,
                            float height) {
    // A square screen counts as portrait.
    const bool landscape = width > height;
    PostcardScreenLayout layout;
    layout.CardSize = height * (landscape ? s.TabletLCardPercent : s.TabletCardPercent);
    const float timerOffset = landscape ? s.TabletLConstTimerOffset : s.TabletConstTimerOffset;
    const float paginatorSpace = landscape ? s.TabletLConstPaginatorSpace : s.TabletConstPaginatorSpace;
    const float top = landscape ? s.TabletLDynamicTopSpacePercent : s.TabletDynamicTopSpacePercent;
    const float middle = landscape ? s.TabletLDynamicMiddleSpacePercent : s.TabletDynamicMiddleSpacePercent;
    const float bottom = landscape ? s.TabletLDynamicBottomSpacePercent : s.TabletDynamicBottomSpacePercent;
    const float timerTop = s.TabletConstTopOffset + timerOffset;
    layout.TimerY = -timerTop;
    const float free = height - (timerTop + s.TabletConstTimer + s.TabletConstCardHeader + layout.CardSize +
                                 paginatorSpace + s.TabletConstPaginator + s.TabletConstButton);
    const float unit = free / (top + middle + bottom);
    layout.CardsY = -(timerTop + s.TabletConstTimer + top * unit + s.TabletConstCardHeader);
    // The middle gap lies between button and paginator, the bottom gap under the button;
    // paginatorSpace is what remains between paginator and cards.
    layout.PaginatorY = middle * unit + bottom * unit + s.TabletConstButton;
    layout.ButtonY = bottom * unit;
    layout.BadgeY = -(s.TabletConstTopOffset + s.DefaultAvatarBadgeOffset);
    return layout;
}

} // namespace

PostcardScreenLayout
PostcardScreenLayout::Compute(const PostcardEventScreenDynamicConfiguratorSettings& settings, float width,
                              float height, bool isTablet) {
    return isTablet ? Tablet(settings, width, height) : Phone(settings, width, height);
}

} // namespace Corvane::Tallyrun::Events::Postcard

/*
 * Splits the safe height between the top content, the field's room and the banner, then derives
 * the backgrounds' sizes and the flower's scale from that split. The settings' getters pick the
 * numbers for the device, and Compute spends any shortage in a fixed order: the top content
 * shrinks to its minimum first, and after that the bottom gives way. Nothing is kept between
 * calls, so equal input gives equal output.
 */
#include "events/water_sort/ui/screen/WaterSortEventScreenLayout.h"

namespace Corvane::Tallyrun::Events::WaterSort {

float WaterSortEventScreenLayoutSettings::GetMinSpace(WaterSortScreenDevice device) const {
    return device == WaterSortScreenDevice::Phone ? MinSpacePhone : MinSpaceTablet;
}

float WaterSortEventScreenLayoutSettings::GetTopContentHeight(WaterSortScreenDevice device) const {
    // No default case, so compilers that warn about unhandled enumerators point here when a device
    // is added. Phone's value doubles as the fallback after the switch.
    switch (device) {
    case WaterSortScreenDevice::TabletLandscape:
        return TopContentHeightTabletLandscape;
    case WaterSortScreenDevice::TabletPortrait:
        return TopContentHeightTabletPortrait;
    case WaterSortScreenDevice::Phone:
        break;
    }
    return TopContentHeightPhone;
}

float WaterSortEventScreenLayoutSettings::GetTopContentMinHeight(WaterSortScreenDevice device) const {
    switch (device) {
    case WaterSortScreenDevice::TabletLandscape:
        return TopContentMinHeightTabletLandscape;
    case WaterSortScreenDevice::TabletPortrait:
        return TopContentMinHeightTabletPortrait;
    case WaterSortScreenDevice::Phone:
        break;
    }
    return TopContentMinHeightPhone;
}

WaterSortBannerAreaSize
WaterSortEventScreenLayout::BannerSize(WaterSortScreenDevice device, float fullWidth,
                                       const WaterSortEventScreenLayoutSettings& settings,
                                       std::optional<WaterSortBannerAreaSize> overridden) {
    if (overridden) {
        return *overridden;
    }
    switch (device) {
    case WaterSortScreenDevice::TabletLandscape:
        return settings.BannerSizeTabletLandscape;
    case WaterSortScreenDevice::TabletPortrait:
        return settings.BannerSizeTabletPortrait;
    case WaterSortScreenDevice::Phone:
        break;
    }
    // The phone banner keeps its aspect across the full width: 320 by 50 on a width of 384 gives a
    // height of 50 * 384 / 320 = 60. An aspect width of zero or less gives height 0 instead of a
    // division by zero.
    const WaterSortBannerAreaSize aspect = settings.BannerAspectPhone;
    return {fullWidth, aspect.x > 0 ? aspect.y * fullWidth / aspect.x : 0};
}

WaterSortScreenLayoutResult
WaterSortEventScreenLayout::Compute(const WaterSortScreenMeasures& m, WaterSortScreenDevice device,
                                    const WaterSortEventScreenLayoutSettings& settings) {
    WaterSortScreenLayoutResult r;
    const float minSpace = settings.GetMinSpace(device);
    float top = settings.GetTopContentHeight(device);
    float bottom = m.FieldHeight + settings.TopFieldSpace + 2 * minSpace;
    const float needed = top + bottom + m.BannerHeight + settings.BottomFieldSpace;
    // In each branch top, bottom, banner and BottomFieldSpace add up to SafeHeight. With the phone
    // defaults, a field of 400 and a banner of 50, needed is 200 + 460 + 50 + 5 = 715; a safe
    // height of 800 leaves the spare 85 to bottom, which becomes 545.
    if (m.SafeHeight >= needed) {
        bottom = m.SafeHeight - top - m.BannerHeight - settings.BottomFieldSpace;
        r.FieldScale = 1;
    } else {
        // The top absorbs the whole shortage: at a safe height of 700 in that example it drops
        // from 200 to 185 and bottom stays 460. FieldScale stays empty here.
        top = m.SafeHeight - (needed - top);
        if (const float minimum = settings.GetTopContentMinHeight(device); top < minimum) {
            top = minimum;
            bottom = m.SafeHeight - minimum - m.BannerHeight - settings.BottomFieldSpace;
            if (device != WaterSortScreenDevice::Phone && m.FieldHeight > 0) {
                // Tablet portrait with a field of 800, a banner of 90 and a safe height of 1100:
                // top is held at 192, bottom is 813, and the scale is (813 - 40 - 24) / 800, about
                // 0.94.
                r.FieldScale = (bottom - settings.TopFieldSpace - 2 * minSpace) / m.FieldHeight;
            }
        }
    }
    r.Top = top;
    r.Bottom = bottom;
    // What remains of the full height above the safe area. Both backgrounds reach into the unsafe
    // strips, so BottomBackgroundInset plus BottomBackgroundHeight equals FullHeight.
    const float unsafeTop = m.FullHeight - m.SafeBottom - m.SafeHeight;
    const float below = m.SafeBottom + m.BannerHeight + settings.BottomFieldSpace;
    r.BottomBackgroundInset = top + unsafeTop;
    r.BottomBackgroundHeight = bottom + below;
    r.BottomOverlayHeight = below + settings.BottomBackgroundOverlayOffset;
    r.TopBackgroundHeight = top + unsafeTop;
    const float reference = settings.GetTopContentHeight(device) - settings.FlowerOffset;
    // The flower scales with the top height left after its offset: with the defaults a top of 200
    // gives 1, and 168 gives 104 / 136, about 0.76.
    r.FlowerScale = reference != 0 ? (top - settings.FlowerOffset) / reference : 1;
    return r;
}

} // namespace Corvane::Tallyrun::Events::WaterSort

#pragma once

#include "events/water_sort/adverts/IWaterSortAdvertiseController.h"

#include <optional>

// The event screen's vertical layout around the field: plain arithmetic in
// the canvas's units, no scene.
namespace Corvane::Tallyrun::Events::WaterSort {

enum class WaterSortScreenDevice { Phone, TabletPortrait, TabletLandscape };

struct WaterSortEventScreenLayoutSettings {
    // The bottom banner's area: a phone's spans the screen's width at this
    // aspect (width, height); a tablet's has a fixed size.
    WaterSortBannerAreaSize BannerAspectPhone{320, 50};
    WaterSortBannerAreaSize BannerSizeTabletPortrait{728, 90};
    WaterSortBannerAreaSize BannerSizeTabletLandscape{728, 90};
    float MinSpacePhone = 10;
    float MinSpaceTablet = 12;
    float TopFieldSpace = 40;
    float BottomFieldSpace = 5;
    float TopContentHeightPhone = 200;
    float TopContentHeightTabletPortrait = 200;
    float TopContentHeightTabletLandscape = 200;
    float TopContentMinHeightPhone = 168;
    float TopContentMinHeightTabletPortrait = 192;
    float TopContentMinHeightTabletLandscape = 168;
    float BottomBackgroundOverlayOffset = 10;
    float FlowerOffset = 64;

    float GetMinSpace(WaterSortScreenDevice device) const;
    float GetTopContentHeight(WaterSortScreenDevice device) const;
    float GetTopContentMinHeight(WaterSortScreenDevice device) const;
};

// What the screen measures: the safe area's height and lower edge, the
// full screen's height, the banner's height and the field's height.
struct WaterSortScreenMeasures {
    float SafeHeight = 0;
    float SafeBottom = 0;
    float FullHeight = 0;
    float BannerHeight = 0;
    float FieldHeight = 0;
};

struct WaterSortScreenLayoutResult {
    float Top = 0;    // the top content's height
    float Bottom = 0; // the bottom content's height, the field's room
    // The field's scale on a tablet: 1 whenever the content fits, what
    // shrinks the field into its room when even the smallest top leaves too
    // little; none: keep the one in force.
    std::optional<float> FieldScale;
    float TopBackgroundHeight = 0;
    float BottomBackgroundInset = 0;
    float BottomBackgroundHeight = 0;
    float BottomOverlayHeight = 0;
    // The flower's scale, and the ruler's counter-scale (its inverse).
    float FlowerScale = 1;
};

namespace WaterSortEventScreenLayout {
// The bottom banner's area in the canvas's units on a screen `fullWidth`
// wide; `overridden` is the size the game's adverts dictate, if they do.
WaterSortBannerAreaSize BannerSize(WaterSortScreenDevice device, float fullWidth,
                                   const WaterSortEventScreenLayoutSettings& settings,
                                   std::optional<WaterSortBannerAreaSize> overridden = std::nullopt);
// A layout that fits sets the field's scale back to 1: a tablet that once
// shrank its field and then has room again lays it out full size.
WaterSortScreenLayoutResult Compute(const WaterSortScreenMeasures& m, WaterSortScreenDevice device,
                                    const WaterSortEventScreenLayoutSettings& settings);
} // namespace WaterSortEventScreenLayout

} // namespace Corvane::Tallyrun::Events::WaterSort

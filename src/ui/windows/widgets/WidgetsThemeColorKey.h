/*
 * Pairs each colour key with its spelling as text, so that code can use the enumerator while the
 * theme is asked by name. The enumeration and the table in EnumNames have to be kept in step by
 * hand.
 */
#pragma once

#include "base/EnumNames.h"

#include <array>

namespace Corvane::VaneUI::Widgets {

// The kit's colours in the theme settings "Ui.Widgets", looked up by name.
enum class WidgetsThemeColorKey {
    // The values run from 0 to 14 without gaps, in the same order as the name table.
    WidgetsBaseButton = 0,
    WidgetsBaseButtonText = 1,
    WidgetsWalletBackground = 2,
    WidgetsWalletBackgroundShadow = 3,
    WidgetsWalletText = 4,
    WidgetsRewardedBadgeBackground = 5,
    WidgetsRewardedBadgeBackgroundInternal = 6,
    WidgetsRewardedBadgeAmountBackground = 7,
    WidgetsRewardedBadgeAmountText = 8,
    WidgetsRewardedBadgeAdsBackground = 9,
    WidgetsRewardedBadgeAmountBackgroundShadow = 10,
    WidgetsRewardedBadgeAdsBackgroundShadow = 11,
    WidgetsRewardedBadgeBackgroundShadow = 12,
    WidgetsCollectButton = 13,
    WidgetsCollectButtonShadow = 14,
};

// The unnamed argument only selects this overload by its type; its value is ignored, and the whole
// table comes back. A new key needs an enumerator, a pair and a higher count: the compiler rejects
// a pair too many but need not notice one too few.
constexpr std::array<Base::EnumName<WidgetsThemeColorKey>, 15> EnumNames(WidgetsThemeColorKey) {
    using K = WidgetsThemeColorKey;
    // The outer braces are for std::array, the inner ones for the array it holds.
    return {{
        {K::WidgetsBaseButton, "WidgetsBaseButton"},
        {K::WidgetsBaseButtonText, "WidgetsBaseButtonText"},
        {K::WidgetsWalletBackground, "WidgetsWalletBackground"},
        {K::WidgetsWalletBackgroundShadow, "WidgetsWalletBackgroundShadow"},
        {K::WidgetsWalletText, "WidgetsWalletText"},
        {K::WidgetsRewardedBadgeBackground, "WidgetsRewardedBadgeBackground"},
        {K::WidgetsRewardedBadgeBackgroundInternal, "WidgetsRewardedBadgeBackgroundInternal"},
        {K::WidgetsRewardedBadgeAmountBackground, "WidgetsRewardedBadgeAmountBackground"},
        {K::WidgetsRewardedBadgeAmountText, "WidgetsRewardedBadgeAmountText"},
        {K::WidgetsRewardedBadgeAdsBackground, "WidgetsRewardedBadgeAdsBackground"},
        {K::WidgetsRewardedBadgeAmountBackgroundShadow, "WidgetsRewardedBadgeAmountBackgroundShadow"},
        {K::WidgetsRewardedBadgeAdsBackgroundShadow, "WidgetsRewardedBadgeAdsBackgroundShadow"},
        {K::WidgetsRewardedBadgeBackgroundShadow, "WidgetsRewardedBadgeBackgroundShadow"},
        {K::WidgetsCollectButton, "WidgetsCollectButton"},
        {K::WidgetsCollectButtonShadow, "WidgetsCollectButtonShadow"},
    }};
}

} // namespace Corvane::VaneUI::Widgets

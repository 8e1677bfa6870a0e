#pragma once

#include "menus/banners/kit/BannerScrollSettings.h"
#include "menus/banners/kit/SerializedValue.h"

namespace Corvane::Tallyrun::UI::Banners {

// The main menu's strip: 160 x 96 banners, padding 16, spacing 12; two on a
// phone, three on a tablet in portrait, as many as fit (at most four) in
// landscape.
inline BannerScrolling::SerializedValue<BannerScrolling::BannerScrollSettings> MainMenuBannerSettings() {
    BannerScrolling::BannerScrollSettings phone;
    BannerScrolling::BannerScrollSettings portrait = phone;
    portrait.ReferencedBannersCount = 3;
    BannerScrolling::BannerScrollSettings landscape = phone;
    landscape.DynamicReferencedBannersCount = true;
    landscape.MaxReferencedBannersCount = 4;
    return {phone, portrait, landscape};
}

// The strip's row is this much higher than a banner.
inline constexpr float BannerRowMargin = 16;

} // namespace Corvane::Tallyrun::UI::Banners

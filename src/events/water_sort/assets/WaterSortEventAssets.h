#pragma once

#include "base/Result.h"
#include "events/water_sort/adverts/WaterSortAdvertSettings.h"
#include "events/water_sort/game/WaterSortScreenAssets.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// The data assets of the event's bundles, read from their JSON (members by
// field name, all optional; a missing text is empty).
namespace Corvane::Tallyrun::Events::WaterSort {

// "WaterSortEventBannerData.asset" of the banner bundle.
struct WaterSortEventBannerData {
    std::string BannerPhonePath;
    std::string BannerTabletPath;
    std::string BannerPhoneSettingsPath;
    std::string BannerTabletSettingsPath;
    std::string LocalizationsPath;
    std::string ThemesPath;

    // A tablet takes its own path when it has one.
    const std::string& GetBannerPath(bool isTablet) const {
        return isTablet && !BannerTabletPath.empty() ? BannerTabletPath : BannerPhonePath;
    }
    const std::string& GetBannerDataPath(bool isTablet) const {
        return isTablet && !BannerTabletSettingsPath.empty() ? BannerTabletSettingsPath
                                                             : BannerPhoneSettingsPath;
    }
};

// The banner's settings asset (the banner data's settings path): the
// bundle's names of the banner's six pictures; an empty name keeps the
// template's own.
struct WaterSortEventBannerSettings {
    std::string BackgroundShadow;
    std::string BottomBackgroundImage;
    std::string PlantIcon;
    std::string CurrencyIcon;
    std::string CircleImage;
    std::string TimerIcon;
};

// A page of the tutorial or reward popup: a picture of the bundle (PNG;
// none or unreadable: the page shows no picture) over the text of the
// event's key.
struct WaterSortPopupPageData {
    std::string LocalizationKey;
    std::string Picture;
    // A tutorial page that shows the popups' icon over its picture.
    bool AppIcon = false;
};

// The tutorial pages asset (the bundle data's `TutorialsPath`).
struct WaterSortTutorialPagesData {
    std::vector<WaterSortPopupPageData> TutorialPages;
};

// The reward pages asset (`RewardsPath`): the page of the event's award.
struct WaterSortRewardPagesData {
    std::optional<WaterSortPopupPageData> AwardPageSolo;
};

// The time-over popup's content (`FinishContentLosePath`): a picture of the
// bundle, `Height` tall.
struct WaterSortFinishContentData {
    std::string Picture;
    float Height = 156;
};

// The popups' app icon (`AppIconScriptableDataPath`): a picture of the bundle.
struct WaterSortAppIconData {
    std::string AppIconForPopups;
};

// The result screen's wallet (`WalletWidgetDataPath`): its picture of the
// moves, a picture of the bundle.
struct WaterSortWalletWidgetData {
    std::string CurrencyIcon;
};

// The get-more-moves popup's body (`MoreMovesPopupContentPath`): the name
// of a registered view template; empty: the module's own.
struct WaterSortMoreMovesContentData {
    std::string View;
};

// The module's own settings file ("settings/WaterSortSettings.json" of the
// game's assets): the advert switches' defaults and the event screen's
// opening fade (its ease by name, "InOutQuad"; a duration in seconds, not
// below 0).
struct WaterSortModuleSettings {
    WaterSortAdvertSettings Adverts;
    bool UseOpenFade = true;
    std::string OpenFadeEase = "InOutQuad";
    float OpenFadeDuration = 0.3f;
};

namespace WaterSortEventAssets {
// The message says what is wrong, for a content author (the bundle data and
// the screen settings and its garden: WaterSortScreenAssets.h).
Base::Result<WaterSortEventBannerData, WaterSortAssetFailure>
ReadBannerData(std::span<const std::uint8_t> json);
Base::Result<WaterSortEventBannerSettings, WaterSortAssetFailure>
ReadBannerSettings(std::span<const std::uint8_t> json);
Base::Result<WaterSortTutorialPagesData, WaterSortAssetFailure>
ReadTutorialPages(std::span<const std::uint8_t> json);
Base::Result<WaterSortRewardPagesData, WaterSortAssetFailure>
ReadRewardPages(std::span<const std::uint8_t> json);
Base::Result<WaterSortFinishContentData, WaterSortAssetFailure>
ReadFinishContent(std::span<const std::uint8_t> json);
Base::Result<WaterSortAppIconData, WaterSortAssetFailure> ReadAppIcon(std::span<const std::uint8_t> json);
Base::Result<WaterSortWalletWidgetData, WaterSortAssetFailure>
ReadWalletWidget(std::span<const std::uint8_t> json);
Base::Result<WaterSortMoreMovesContentData, WaterSortAssetFailure>
ReadMoreMovesContent(std::span<const std::uint8_t> json);
// A file that does not read, or a member missing or of another kind,
// keeps its default.
WaterSortModuleSettings ReadModuleSettings(std::span<const std::uint8_t> json);
// The asset `read` makes of `bytes`; none without bytes or when they do
// not read.
template <typename T>
std::optional<T> ReadOptional(const std::optional<std::vector<std::uint8_t>>& bytes,
                              Base::Result<T, WaterSortAssetFailure> (*read)(std::span<const std::uint8_t>)) {
    if (!bytes) {
        return std::nullopt;
    }
    auto data = read(*bytes);
    return data ? std::optional<T>(std::move(*data)) : std::nullopt;
}
} // namespace WaterSortEventAssets

} // namespace Corvane::Tallyrun::Events::WaterSort

#pragma once

#include "base/Result.h"
#include "engine/Color.h"
#include "engine/Vector2.h"
#include "events/framework/common/EventKitPackageBannerData.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// The data assets an event's banner and resources bundles carry, read from
// their JSON (members named as the fields; colours "#RRGGBBAA"; sprites and
// view templates by name). Paths name resources inside the same bundle.
namespace Corvane::Tallyrun::Events::SnakesAndLadders {

enum class SnakesAndLaddersAssetFailure { BadAsset };

// "SnakesAndLaddersEventBannerData.asset" of the banner bundle.
using SnakesAndLaddersEventBannerData = Core::EventKitPackageBannerData;

struct SnakesAndLaddersEventPlacePaletteItem {
    Engine::Color ColorOuterShadow;
    Engine::Color ColorText;
    Engine::Color ColorInnerBase;
    Engine::Color ColorInnerGradient;
};

struct SnakesAndLaddersEventPlacePaletteSetup : SnakesAndLaddersEventPlacePaletteItem {
    std::uint32_t Place = 0;
};

// The colours of a leaderboard place's badge.
struct SnakesAndLaddersEventPlacePaletteScriptable {
    // None when the asset gives none: an unlisted place then has no colours.
    std::optional<SnakesAndLaddersEventPlacePaletteItem> _default;
    std::vector<SnakesAndLaddersEventPlacePaletteSetup> _variants;

    // The first variant of `place`, else the default; null when neither.
    const SnakesAndLaddersEventPlacePaletteItem* GetItem(std::uint32_t place) const;
};

// "SnakesAndLaddersEventBundleData.asset" of the resources bundle; the
// resources validator decides which paths must be present.
struct SnakesAndLaddersEventBundleData {
    std::string UiSceneSettingsPath;
    std::string ThemesPath;
    std::string SoundsPath;
    std::string TutorialsPath;
    std::string RewardsPath;
    std::string ScreenSettingsPath;
    std::string WinScreenWidgetContentPath;
    std::string WinScreenPromoWidgetScriptablePath;
    std::string WinScreenWalletWidgetScriptablePath;
    std::string AppIconScriptablePath;
    std::string FinishContentWinPath;
    std::string FinishContentCompletePath;
    std::string FinishContentLosePath;
    std::optional<SnakesAndLaddersEventPlacePaletteScriptable> PlacePalette;
    bool UseActionSheet = false;
    bool UseCustomPopupIconFromBundle = false;
    // Read, not carried: the members that did not read and kept their
    // defaults ("PlacePalette._variants[1].ColorText"), for one report.
    std::vector<std::string> KeptDefaults;
};

// Loaded from WinScreenWalletWidgetScriptablePath: the dice wallet of the
// win screen.
struct SnakesAndLaddersEventWalletWidgetScriptable {
    std::string Icon; // a sprite of the bundle
    bool RewardedEnabled = false;
};

// Loaded from AppIconScriptablePath when UseCustomPopupIconFromBundle is set.
struct SnakesAndLaddersEventAppIconScriptable {
    std::string AppIconForPopups; // a sprite of the bundle
};

struct SnakesAndLaddersCommonRewardItem {
    std::uint32_t RewardType = 0; // the framework's EventsRewardType
    std::string RewardPage;       // the page's view template
};

struct SnakesAndLaddersCustomRewardItem {
    std::uint8_t RewardType = 0; // SnakesAndLaddersCustomRewardType
    std::string RewardPage;
};

// The rewards popup's page of each reward type.
struct SnakesAndLaddersEventRewardsSliderPagesScriptable {
    std::vector<SnakesAndLaddersCommonRewardItem> CommonRewardPages;
    std::vector<SnakesAndLaddersCustomRewardItem> CustomRewardPages;

    // A framework reward type (Hints 1, Coins 2, Custom 3) finds the first
    // common page of its type; any other value the first custom page of its
    // low byte. None without a match.
    std::optional<std::string> GetRewardPage(std::uint32_t rewardType) const;
};

// Loaded from TutorialsPath: the tutorial popup's pages, each the name of a
// page's view template, in order.
struct SnakesAndLaddersTutorialSliderPagesScriptable {
    std::vector<std::string> TutorialPages;
};

// Loaded from ScreenSettingsPath: the event screen's measures, colours,
// pictures and view templates. Measures default to the values the board is
// designed with; a colour, picture or template the asset leaves out (none,
// or empty) lets the screen draw its own.
struct SnakesAndLaddersEventScreenBlocksSettings {
    float DefaultBlockSize = 40;
    float DefaultBlockTopSize = 12;
    float DefaultBlockStepY = 96;
    std::string TemplateFirst;
    std::string TemplateLast;
    std::string TemplateRegular;
    std::string TemplateRegularStub;
    std::string TemplateTop;
    std::string SpriteRegularLight;
    std::string SpriteRegularDark;
    std::string SpriteRegularSelected;
    std::string SpriteRegularStubLight;
    std::string SpriteRegularStubDark;
    std::string SpriteTopLight;
    std::string SpriteTopDark;
    std::optional<Engine::Color> TextColor;
    // The digit pictures 0 to 9; fewer than ten: the numbers are text.
    std::vector<std::string> TextPalette;
    // Added to a cell's size for its number's area, before scaling.
    Engine::Vector2 TextSizeDeltaPhone{-8, -16};
    Engine::Vector2 TextSizeDeltaTablet{-10, -20};
    std::string TemplateReward;
    bool operator==(const SnakesAndLaddersEventScreenBlocksSettings&) const = default;
};
struct SnakesAndLaddersScreenMoverPortalColor {
    Engine::Color Light;
    Engine::Color Arrow;
    bool operator==(const SnakesAndLaddersScreenMoverPortalColor&) const = default;
};
// The portals' arrow loop: alphas 0 to 1, the distance in board units
// before scaling, times in seconds.
struct SnakesAndLaddersEventScreenMoverPortalSettings {
    std::string TemplateStart;
    std::string TemplateFinish;
    // Taken in turn, in mover order; empty: the board's own pairs.
    std::vector<SnakesAndLaddersScreenMoverPortalColor> Colors;
    float AnimationAlphaMax = 0.9f;
    float AnimationAlphaMid = 0.6f;
    float AnimationMoveDistance = 12;
    float AnimationMoveDuration = 1;
    float AnimationArrowFadeDelay1 = 0.4f;
    float AnimationArrowFadeDuration1 = 0.6f;
    float AnimationArrowFadeDelay2 = 0;
    float AnimationArrowFadeDuration2 = 1;
    float AnimationArrowFadeDelay3 = 0;
    float AnimationArrowFadeDuration3 = 0.6f;
    bool operator==(const SnakesAndLaddersEventScreenMoverPortalSettings&) const = default;
};
struct SnakesAndLaddersEventScreenMoverRopeSettings {
    std::string TemplateStart;
    std::string TemplateFinish;
    std::string TemplateMiddle;
    std::optional<Engine::Color> RopeColor;
    std::optional<Engine::Color> TailColor;
    bool operator==(const SnakesAndLaddersEventScreenMoverRopeSettings&) const = default;
};
struct SnakesAndLaddersEventScreenMoversSettings {
    SnakesAndLaddersEventScreenMoverPortalSettings PortalSettings;
    SnakesAndLaddersEventScreenMoverRopeSettings RopeSettings;
    bool operator==(const SnakesAndLaddersEventScreenMoversSettings&) const = default;
};
struct SnakesAndLaddersEventScreenPlayersSettings {
    std::string TemplateUser;
    std::string TemplateEnemy;
    std::string TemplateLeaderboardUser;
    std::string TemplateLeaderboardEnemy;
    std::vector<std::string> EnemyAdditionalVariants;
    // A piece before scaling.
    Engine::Vector2 OriginalSize{44, 64};
    float ScaleStep = 0.05f;
    bool operator==(const SnakesAndLaddersEventScreenPlayersSettings&) const = default;
};
struct SnakesAndLaddersEventScreenDecorSettings {
    // One template per decoration type.
    std::vector<std::string> Items;
    bool operator==(const SnakesAndLaddersEventScreenDecorSettings&) const = default;
};
struct SnakesAndLaddersEventScreenScrollSettings {
    float MinHeightIndents = 30;
    float PhoneWidthIndents = 28;
    float TabletWidth = 400;
    SnakesAndLaddersEventScreenBlocksSettings BlocksSettings;
    SnakesAndLaddersEventScreenMoversSettings MoversSettings;
    SnakesAndLaddersEventScreenPlayersSettings PlayersSettings;
    SnakesAndLaddersEventScreenDecorSettings DecorSettings;
    bool operator==(const SnakesAndLaddersEventScreenScrollSettings&) const = default;
};
struct SnakesAndLaddersEventScreenRollButtonSettings {
    std::vector<std::string> AnimationSheet;
    // Face n (1 to 6) is item n - 1; fewer than six: the drawn faces.
    std::vector<std::string> DiceSides;
    float AnimationRate = 60;
    bool operator==(const SnakesAndLaddersEventScreenRollButtonSettings&) const = default;
};
struct SnakesAndLaddersPopupNoDiceSettings {
    std::string Content; // the popup's picture, a sprite of the bundle; empty: the drawn die
    bool operator==(const SnakesAndLaddersPopupNoDiceSettings&) const = default;
};
struct SnakesAndLaddersEventScreenSettingsScriptable {
    SnakesAndLaddersEventScreenScrollSettings ScrollSettings;
    SnakesAndLaddersEventScreenRollButtonSettings RollButtonSettings;
    SnakesAndLaddersPopupNoDiceSettings NoDiceSettings;
    bool operator==(const SnakesAndLaddersEventScreenSettingsScriptable&) const = default;
};

// Each asset from the bytes of its JSON; the message says what is wrong.
namespace SnakesAndLaddersEventAssets {
Base::Result<SnakesAndLaddersEventBannerData, SnakesAndLaddersAssetFailure>
ReadBannerData(std::span<const std::uint8_t> json);
Base::Result<SnakesAndLaddersEventBundleData, SnakesAndLaddersAssetFailure>
ReadBundleData(std::span<const std::uint8_t> json);
Base::Result<SnakesAndLaddersEventAppIconScriptable, SnakesAndLaddersAssetFailure>
ReadAppIcon(std::span<const std::uint8_t> json);
Base::Result<SnakesAndLaddersEventWalletWidgetScriptable, SnakesAndLaddersAssetFailure>
ReadWalletWidget(std::span<const std::uint8_t> json);
Base::Result<SnakesAndLaddersEventRewardsSliderPagesScriptable, SnakesAndLaddersAssetFailure>
ReadRewardPages(std::span<const std::uint8_t> json);
Base::Result<SnakesAndLaddersTutorialSliderPagesScriptable, SnakesAndLaddersAssetFailure>
ReadTutorialPages(std::span<const std::uint8_t> json);
Base::Result<SnakesAndLaddersEventScreenSettingsScriptable, SnakesAndLaddersAssetFailure>
ReadScreenSettings(std::span<const std::uint8_t> json);
} // namespace SnakesAndLaddersEventAssets

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders

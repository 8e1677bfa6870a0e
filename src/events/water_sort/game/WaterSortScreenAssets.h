#pragma once

#include "base/Result.h"
#include "events/water_sort/game/WaterSortFlaskColorsData.h"

#include <cstddef>
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <span>
#include <string>
#include <vector>

// The data assets of the resources bundle that decide whether the event
// screen opens and which levels it can show: the bundle data (which names
// the screen settings), the screen settings with the palette, and the
// screen's garden settings. Here, below the module's
// screens, so that the content tool refuses what the game refuses by the
// same reading.
namespace Corvane::Tallyrun::Events::WaterSort {

enum class WaterSortAssetFailure { BadAsset };

// "WaterSortEventBundleData.asset" of the resources bundle.
struct WaterSortEventBundleData {
    std::string UiSceneSettingsPath;
    std::string ThemesPath;
    std::string SoundsPath;
    std::string TutorialsPath;
    std::string RewardsPath;
    std::string FinishContentLosePath;
    std::string WinScreenWidgetPath;
    std::string WalletWidgetDataPath;
    std::string WidgetDataPath;
    std::string PromoWidgetDataPath;
    std::string AppIconScriptableDataPath;
    std::string MoreMovesPopupContentPath;
    std::string EventScreenScriptableDataPath;
    std::string EventScreenFlowerScriptableDataPath;
    bool UseCustomPopupIconFromBundle = false;
    bool EnableRewardedForWalletWidget = true;
    bool UseRewardedModule = false;
};

// The event screen's settings (`EventScreenScriptableDataPath`): the
// palette the level's colour ids index, each colour 0xRRGGBB, and the pour
// tilts in degrees by the number of layers left in the pouring flask
// ("LayersAngles"; a flask fuller than the list takes its last entry).
struct WaterSortEventScreenSettings {
    // A tilt must stay below 90°, where the liquid's slope is unbounded.
    static constexpr float MaxLayerAngle = 89;

    WaterSortFlaskColorsData FlaskColors;
    std::vector<float> LayersAngles{80, 75, 70, 65, 60, 55, 50, 45, 40};
    // Whether an angle of 90° or more was read and held at `MaxLayerAngle`.
    bool LayersAnglesClamped = false;
};

// The screen's garden settings (`EventScreenFlowerScriptableDataPath`), in
// seconds: the flower's template (a registered view; empty: no flower), the
// pause before each stage's grow (by flower stage; a stage past the list
// waits `DefaultPauseBeforeAnimation`), its shift in its holder, and when
// the final rays and glow and the watering's parts start.
struct WaterSortEventScreenFlowerSettings {
    static constexpr float DefaultPauseBeforeAnimation = 1.25f;

    std::string FlowerTemplates;
    std::vector<float> FlowerStatesSkeletal;
    float FlowerOffsetX = 0;
    float FlowerOffsetY = 0;
    float PauseBeforeRaysEffect = 0.3f;
    float PauseBeforeGlowEffect = 0.5f;
    float DelayBeforeWateringFlowerStart = 0.4f;
    float DelayBeforeFlowerGrowStart = 0.6f;
    float DelayBeforeFlowerGrowSound = 0.8f;

    float PauseBeforeAnimation(std::size_t stage) const {
        return stage < FlowerStatesSkeletal.size() ? FlowerStatesSkeletal[stage]
                                                   : DefaultPauseBeforeAnimation;
    }
};

namespace WaterSortEventAssets {
// The resource names of the bundles' data assets.
inline constexpr const char* BundleDataAsset = "WaterSortEventBundleData.asset";

// The message says what is wrong, for a content author.
Base::Result<WaterSortEventBundleData, WaterSortAssetFailure>
ReadBundleData(std::span<const std::uint8_t> json);
// A missing or empty palette, a colour that is not 0 to 0xFFFFFF, or an
// angle list that is empty or holds a negative or non-number entry fails;
// an angle of 90° or more is held at 89° (`LayersAnglesClamped`).
Base::Result<WaterSortEventScreenSettings, WaterSortAssetFailure>
ReadEventScreenSettings(std::span<const std::uint8_t> json);
// A time that is not a number of zero or more, a pause list that is not a
// list of objects, a template that is not a text or an offset that is not
// an x and a y fails.
Base::Result<WaterSortEventScreenFlowerSettings, WaterSortAssetFailure>
ReadEventScreenFlowerSettings(std::span<const std::uint8_t> json);

// The members' readers every asset of the module shares: the bytes as a
// JSON object (none when they are not one); a member that is missing (or
// null, for a text) keeps `into`, one of another kind answers false.
std::optional<nlohmann::json> ParseObject(std::span<const std::uint8_t> bytes);
bool ReadText(const nlohmann::json& json, const char* name, std::string& into);
bool ReadFlag(const nlohmann::json& json, const char* name, bool& into);
// A number of zero or more that a float holds; none for anything else (a
// larger one would read as an endless time or size).
std::optional<float> NonNegativeFloat(const nlohmann::json& json);
Base::Failure<WaterSortAssetFailure> Bad(std::string what);
} // namespace WaterSortEventAssets

} // namespace Corvane::Tallyrun::Events::WaterSort

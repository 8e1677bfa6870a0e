#pragma once

#include "events/framework/common/EventKitPackageBannerData.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// The two description assets of an event's packages, JSON under the field
// names below: "PostcardEventBundleData.asset" in the Resources package and
// "PostcardEventBannerData.asset" in the Banner package. Every path names an
// asset of the same package, or a view builder in Engine::TemplateRegistry.
namespace Corvane::Tallyrun::Events::Postcard {

enum class PostcardPromoPopupType : std::uint8_t {
    None = 0,
    Default = 1,
    DefaultWithCloseButton = 2,
    WithGradient = 3
};

struct PostcardEventBundleData {
    std::string UiSceneSettingsPath;
    std::string EventScreenSettingsPath;
    std::string ThemesPath;
    std::string SoundsPath;
    std::string TutorialsPath;
    std::string RewardsPath;
    std::string PostcardsPath;
    std::string FinishContentLosePath;
    std::string FinishContentWinPath;
    std::string WinScreenPromoWidgetScriptablePath;
    std::string PromoContentPath;
    std::string PromoWithGradientContentPath;
    bool UseCustomActionSheet = false;
    PostcardPromoPopupType PromoPopupType = PostcardPromoPopupType::None;
};

using PostcardEventBannerData = Core::EventKitPackageBannerData;

// A postcard's picture: `Sprite` names a PNG resource of the same package.
struct QualityAward {
    std::int32_t Quality = 0;
    std::string Sprite;
};

// The asset at the bundle's `PostcardsPath`: the picture of postcard s is
// the entry whose `Quality` equals s.
struct PostcardEventPostcardSpritesScriptable {
    std::vector<QualityAward> AwardsSprites;

    // The first entry of that quality; null when none.
    const QualityAward* Find(std::int32_t quality) const;
};

// None when the bytes are not a JSON object of the asset (a field of the
// wrong type included); missing fields keep their defaults.
namespace PostcardPackageObjects {
std::optional<PostcardEventBundleData> ReadBundleData(std::span<const std::uint8_t> bytes);
std::optional<PostcardEventBannerData> ReadBannerData(std::span<const std::uint8_t> bytes);
// {"AwardsSprites": [{"Quality": 0, "Sprite": "postcard_0"}, ...]}.
std::optional<PostcardEventPostcardSpritesScriptable>
ReadPostcardSprites(std::span<const std::uint8_t> bytes);
} // namespace PostcardPackageObjects

} // namespace Corvane::Tallyrun::Events::Postcard

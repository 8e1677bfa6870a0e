#pragma once

namespace Corvane::VaneUI {
class UiSceneSettings;
}

// The rewarded popup's templates: the window (centred, or a bottom sheet by
// the item), its contents and buttons, registered by name.
namespace Corvane::Platform::RewardedPopupTemplate {

inline constexpr const char* ContentNoAd = "rewarded.content_no_ad";
inline constexpr const char* ContentComposite = "rewarded.content_composite";
inline constexpr const char* ContentSprite = "rewarded.content_sprite";
inline constexpr const char* ContentSpriteCounted = "rewarded.content_sprite_counted";
inline constexpr const char* ContentText = "rewarded.content_text";
inline constexpr const char* PartSprite = "rewarded.part_sprite";
inline constexpr const char* PartText = "rewarded.part_text";
inline constexpr const char* AdButton = "rewarded.ad_button";
inline constexpr const char* CancelButton = "rewarded.cancel_button";
inline constexpr const char* SpecialButtonSample = "rewarded.special_sample";

// Registers every template; again replaces them.
void Register();
// Lets a scene's windows manager open the popup.
void AddTo(VaneUI::UiSceneSettings& settings);

} // namespace Corvane::Platform::RewardedPopupTemplate

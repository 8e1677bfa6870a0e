#pragma once

#include <cstdint>
#include <string>

namespace Corvane::Platform {

// What one reward key asks of the flow. Pictures and templates are named:
// the popup resolves them, and a name that resolves to nothing counts as
// absent (the composed content or the popup's own button is used then).
struct RewardedItem {
    std::string Key;
    std::string Placement;
    // Failed advert tries after which the reward comes without an advert;
    // -1 never.
    std::int32_t FreeAfter = 0;
    std::int32_t CountRewards = 0;
    bool ShowPopup = false;
    bool IsBottomPopup = false;
    bool CloseByBackgroundClick = false;
    bool IsCustomContent = false;
    std::string CustomContent;
    bool IsGraphicPopup = false;
    bool ShowGraphicBackground = true;
    bool WithCounter = false;
    bool WithDescription = false;
    std::string Sprite;
    std::string DescriptionLocalizationKey;
    bool IsTitleEnabled = true;
    std::string TitleKey;
    // None: no special button.
    std::string SpecialButton;
    std::int32_t SpecialCountReward = 0;
    std::int32_t SpecialPrice = 0;
    bool IsCustomAdButton = false;
    std::string CustomOkAdButton;
    std::string ButtonOkKey;
    bool IsCustomCancelButton = false;
    std::string CustomCancelButton;
    std::string ButtonCancelKey;

    bool operator==(const RewardedItem&) const = default;
};

} // namespace Corvane::Platform

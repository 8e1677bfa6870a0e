#pragma once

#include <functional>
#include <optional>

namespace Corvane::Platform {

// A screen rectangle in world units: its centre and size.
struct RewardedMaskTarget {
    float X = 0;
    float Y = 0;
    float Width = 0;
    float Height = 0;
};

// What the manager hands the host's OpenPopup; the actions lead back to the
// host's adapter.
struct RewardedPopupVcSettings {
    std::function<void()> CloseAction;
    std::function<void()> BackAction;
    bool OverrideSorting = false;
    int SortingOrder = 0;
    bool IsTitleEnabled = true;
    std::function<void()> ClickCrossAction;
    std::function<std::optional<RewardedMaskTarget>()> MaskTargetGetter;
};

} // namespace Corvane::Platform

#pragma once

#include "platform/rewarded/RewardedPopupVcSettings.h"

#include <optional>

namespace Corvane::Platform {

// The host's window operations for the rewarded popup.
class IRewardedUiAdapter {
public:
    virtual ~IRewardedUiAdapter() = default;
    virtual void OpenPopup(const RewardedPopupVcSettings& settings) = 0;
    virtual void PopupClose() = 0;
    // The back action while the popup is on top.
    virtual void PopupBack() = 0;
    // The bottom sheet's close cross was pressed (after the close itself).
    virtual void PopupCrossClick() = 0;
    // What a bottom-sheet popup leaves uncovered, or none.
    virtual std::optional<RewardedMaskTarget> GetMaskTarget() = 0;
};

} // namespace Corvane::Platform

#pragma once

#include "events/framework/analytics/AnalyticsEventMeta.h"
#include "events/framework/analytics/AnalyticsParameters.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Corvane::Tallyrun::Events::Core {

// What a module gives the popup that hands over a won avatar: "apply" puts
// it on now, "later" (also the back key) keeps it. ScreenId: see
// CommonPopupFamily. Every action may be empty.
struct CommonAvatarRewardPopupSettings {
    std::optional<std::string> ScreenId;
    std::uint32_t AvatarId = 0;
    std::string LocalizedTitle, LocalizedText, LocalizedApplyButton, LocalizedLaterButton;
    bool IsOverrideSorting = false;
    int SortingIndex = 0;
    std::function<void()> OnApply, OnLater, OnClosed, SoundClick;
    Analytics::AnalyticsEventMeta AnalyticsEventMeta{"", 0, "", ""};
    std::uint32_t Segment = 0;
    std::string OpenPlacement;
    Analytics::AnalyticsParameters Additions;
};

} // namespace Corvane::Tallyrun::Events::Core

#pragma once

#include "core/runtime/DateTime.h"
#include "events/framework/analytics/AnalyticsEventMeta.h"
#include "events/framework/analytics/AnalyticsParameters.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Corvane::Tallyrun::Events::Core {

class CommonGradualLaunchLockedPopupContent;
class IFastThemesAccess;
struct CommonBackgroundSettings;

// What a caller gives the popup that tells a player an event is not open to
// them yet. ScreenId: see CommonPopupFamily. The content template and the
// themes outlive the opening; either may be null. SliderValue is the bar's
// share in [0, 1]; what it measures is the caller's. Every action may be empty.
struct CommonGradualLaunchLockedPopupSettings {
    std::optional<std::string> ScreenId;
    std::uint32_t EventType = 0;
    std::string LocalizedTitle, LocalizedText, LocalizedSliderText, LocalizedOkButton;
    std::function<void()> OnOpen, OnOkPressed, OnClosed, SoundClick;
    const CommonGradualLaunchLockedPopupContent* PopupContentTemplate = nullptr;
    Analytics::AnalyticsEventMeta AnalyticsEventMeta{"", 0, "", ""};
    std::uint32_t Segment = 0;
    Analytics::AnalyticsParameters Additions;
    bool IsOverrideSorting = false;
    int SortingIndex = 0;
    Corvane::Core::DateTime FinishDateTime;
    std::string OpenPlacement;
    std::string LocDKey, LocHKey, LocMKey, LocSKey;
    const IFastThemesAccess* FastThemesAccess = nullptr;
    std::shared_ptr<const CommonBackgroundSettings> Background;
    float SliderValue = 0;
};

} // namespace Corvane::Tallyrun::Events::Core

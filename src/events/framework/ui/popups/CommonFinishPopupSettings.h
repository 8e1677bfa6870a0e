#pragma once

#include "events/framework/analytics/AnalyticsEventMeta.h"
#include "events/framework/analytics/AnalyticsParameters.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Corvane::Tallyrun::Events::Core {

class CommonFinishPopupContent;

// What a module gives the finish popup. ScreenId: see CommonPopupFamily;
// with AddTimerElapsed the popup shows the time-over line and reports
// "g_event_time_over" by default, else "g_event_win". The content template
// is the module's and outlives the opening; null gives an empty content
// block (logged). Every action may be empty.
struct CommonFinishPopupSettings {
    std::optional<std::string> ScreenId;
    std::string LocalizedTitle, LocalizedText, LocalizedButton;
    bool AddTimerElapsed = false;
    std::string LocalizedTimer;
    std::function<void()> OnOpen, OnButtonPressed, OnClosed, SoundClick;
    const CommonFinishPopupContent* PopupContentTemplate = nullptr;
    Analytics::AnalyticsEventMeta AnalyticsEventMeta{"", 0, "", ""};
    std::uint32_t Segment = 0;
    Analytics::AnalyticsParameters Additions;
    bool IsOverrideSorting = false;
    int SortingIndex = 0;
    std::string OpenPlacement;
};

} // namespace Corvane::Tallyrun::Events::Core

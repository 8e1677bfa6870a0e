#pragma once

#include "core/runtime/DateTime.h"
#include "engine/Object.h"
#include "events/framework/analytics/AnalyticsEventMeta.h"
#include "events/framework/analytics/AnalyticsParameters.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Corvane::Tallyrun::Events::Core {

class CommonAvatarBadge;

// What a module gives the popup that announces an event's avatar prize.
// ScreenId: see CommonPopupFamily. With WithBadgeAnimation the avatar flies
// into AvatarBadge (which must then be set and live on the event's screen)
// before the popup closes. Every action may be empty.
struct CommonAvatarPromotionPopupSettings {
    std::optional<std::string> ScreenId;
    std::uint32_t EventType = 0;
    std::uint32_t AvatarId = 0;
    std::string LocalizedTitle, LocalizedText, LocalizedButton;
    bool IsOverrideSorting = false;
    int SortingIndex = 0;
    Corvane::Core::DateTime FinishDateTime;
    std::function<void()> OnButtonClick, OnClosed, SoundClick;
    Analytics::AnalyticsEventMeta AnalyticsEventMeta{"", 0, "", ""};
    // A whole 32-bit segment, as every other popup sends it.
    std::uint32_t Segment = 0;
    Analytics::AnalyticsParameters Additions;
    std::string OpenPlacement;
    bool WithBadgeAnimation = false;
    Engine::Handle<CommonAvatarBadge> AvatarBadge;
    std::string LocDKey, LocHKey, LocMKey, LocSKey;
};

} // namespace Corvane::Tallyrun::Events::Core

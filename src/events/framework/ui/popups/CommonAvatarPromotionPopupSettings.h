#pragma once

#include "core/runtime/DateTime.h"
#include "engine/Object.h"
#include "events/framework/analytics/AnalyticsEventMeta.h"
#include "events/framework/analytics/AnalyticsParameters.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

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

// The settings' parts named after the event kind's key prefix, the same in
// every module: the title, text and button of "um_<kind>_avatar_promo_..."
// through `text`, and the countdown's "um_<kind>_timer_d" ... "_s".
inline CommonAvatarPromotionPopupSettings
AvatarPromotionSettingsOfKind(std::uint32_t eventType, std::string_view kind,
                              const std::function<std::string(const std::string&)>& text) {
    const std::string prefix = "um_" + std::string(kind) + "_";
    CommonAvatarPromotionPopupSettings s;
    s.EventType = eventType;
    s.LocalizedTitle = text(prefix + "avatar_promo_title");
    s.LocalizedText = text(prefix + "avatar_promo_text");
    s.LocalizedButton = text(prefix + "avatar_promo_button_ok");
    s.LocDKey = prefix + "timer_d";
    s.LocHKey = prefix + "timer_h";
    s.LocMKey = prefix + "timer_m";
    s.LocSKey = prefix + "timer_s";
    return s;
}

} // namespace Corvane::Tallyrun::Events::Core

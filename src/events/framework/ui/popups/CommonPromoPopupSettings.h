#pragma once

#include "core/runtime/DateTime.h"
#include "events/framework/analytics/AnalyticsEventMeta.h"
#include "events/framework/analytics/AnalyticsParameters.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Corvane::Tallyrun::Events::Core {

class CommonPromoPopupContent;

// What a module gives the plain promo popup. ScreenId: see CommonPopupFamily.
// The content template is the module's and outlives the popup's opening;
// null gives an empty content block. Every action may be empty.
struct CommonPromoPopupSettings {
    std::optional<std::string> ScreenId;
    std::uint32_t EventType = 0;
    std::string LocalizedTitle, LocalizedText;
    std::string LocalizedPlayButton, LocalizedOkButton;
    std::function<void()> OnOpen;
    std::function<void()> OnPlayPressed, OnOkPressed, OnClosePressed;
    std::function<void()> OnClosed;
    std::function<void()> SoundClick;
    const CommonPromoPopupContent* PopupContentTemplate = nullptr;
    Analytics::AnalyticsEventMeta AnalyticsEventMeta{"", 0, "", ""};
    std::uint32_t Segment = 0;
    Analytics::AnalyticsParameters Additions;
    bool IsOverrideSorting = false;
    int SortingIndex = 0;
    Corvane::Core::DateTime FinishDateTime;
    std::string OpenPlacement;
    std::string LocDKey, LocHKey, LocMKey, LocSKey;
    bool NeedCloseButton = false;
};

} // namespace Corvane::Tallyrun::Events::Core

#pragma once

#include "ui/elements/AbstractWidgetController.h"

#include <cstdint>

namespace Corvane::Tallyrun::Events::Core {

enum class EventWinScreenWidgetAnimationType : std::uint8_t { Isolated = 0, Shared = 1 };

// The base of an event's card on the result screen: the component at the
// root of the template a type names in its win-screen widget pairs. The
// result screen copies the template and hands the copy the pair's data
// (Initialize). An event card is never a wallet.
class EventWinScreenWidgetBase : public UiElements::AbstractWidgetController {
public:
    // The card's own name for the widget base's animation type, which it
    // reads and writes.
    EventWinScreenWidgetAnimationType WidgetAnimation() const {
        return AnimationType() == UiElements::WidgetAnimationType::Shared
                   ? EventWinScreenWidgetAnimationType::Shared
                   : EventWinScreenWidgetAnimationType::Isolated;
    }
    void SetWidgetAnimation(EventWinScreenWidgetAnimationType value) {
        SetAnimationType(value == EventWinScreenWidgetAnimationType::Shared
                             ? UiElements::WidgetAnimationType::Shared
                             : UiElements::WidgetAnimationType::Isolated);
    }
    bool IsWallet() const { return false; }
};

} // namespace Corvane::Tallyrun::Events::Core

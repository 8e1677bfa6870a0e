#pragma once

#include "base/Subscription.h"

#include <cstdint>
#include <functional>

namespace Corvane::Tallyrun::GameUi {

// The digits of the next digit popups, from the popup choice to the popup
// views. Both sides are main thread only; a raise calls the one subscribed
// handler synchronously, or nothing when none is.
class IEmojiPopupEventsCaller {
public:
    virtual ~IEmojiPopupEventsCaller() = default;

    virtual void SingleDigitEmojiValueSet(std::uint8_t value) = 0;
    // (smaller, larger).
    virtual void DoubleDigitEmojiValueSet(std::uint8_t first, std::uint8_t second) = 0;
};

class IEmojiPopupEventsReceiver {
public:
    virtual ~IEmojiPopupEventsReceiver() = default;

    [[nodiscard]] virtual Base::Subscription
    SubscribeSingleDigitEmojiValueSet(std::function<void(std::uint8_t)> handler) = 0;
    [[nodiscard]] virtual Base::Subscription
    SubscribeDoubleDigitEmojiValueSet(std::function<void(std::uint8_t, std::uint8_t)> handler) = 0;
};

} // namespace Corvane::Tallyrun::GameUi

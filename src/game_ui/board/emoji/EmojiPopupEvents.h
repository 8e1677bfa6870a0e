/*
 * Carries the digits of a completed-digit popup from the code that picks it to the views that draw
 * them, so neither side needs to know the other.
 */
#pragma once

#include "base/Event.h"
#include "session/api/IEmojiPopupEvents.h"

namespace Corvane::Tallyrun::GameUi {

// The digits bus: the popup choice raises, the popup container listens.
// One for the process.
class EmojiPopupEvents final : public IEmojiPopupEventsCaller, public IEmojiPopupEventsReceiver {
public:
    void SingleDigitEmojiValueSet(std::uint8_t value) override { _single.Invoke(value); }
    void DoubleDigitEmojiValueSet(std::uint8_t first, std::uint8_t second) override {
        _double.Invoke(first, second);
    }
    // The caller must keep the returned subscription: the container resets its own to stop
    // listening, and its handlers hold plain view pointers.
    Base::Subscription SubscribeSingleDigitEmojiValueSet(std::function<void(std::uint8_t)> handler) override {
        return _single.Subscribe(std::move(handler));
    }
    Base::Subscription
    SubscribeDoubleDigitEmojiValueSet(std::function<void(std::uint8_t, std::uint8_t)> handler) override {
        return _double.Subscribe(std::move(handler));
    }

private:
    Base::Event<std::uint8_t> _single;
    Base::Event<std::uint8_t, std::uint8_t> _double;
};

} // namespace Corvane::Tallyrun::GameUi

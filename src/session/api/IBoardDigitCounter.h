#pragma once

#include "base/Subscription.h"
#include "session/api/EmojiPopupKind.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace Corvane::Tallyrun::Gameplay::CountingDigits {

// A pending disappearance as the emoji popup shows it. SecondValue is 0 for
// a single digit.
class DigitCounterValue {
public:
    explicit DigitCounterValue(std::uint8_t digit)
        : EmojiPopupKind(GameUi::EmojiPopupKind::DigitsCompletedSingle), FirstValue(digit) {}
    DigitCounterValue(std::uint8_t first, std::uint8_t second)
        : EmojiPopupKind(GameUi::EmojiPopupKind::DigitsCompletedDouble), FirstValue(first),
          _secondValue(second) {}

    std::uint8_t SecondValue() const {
        return EmojiPopupKind == GameUi::EmojiPopupKind::DigitsCompletedSingle ? 0 : _secondValue;
    }

    GameUi::EmojiPopupKind EmojiPopupKind;
    std::uint8_t FirstValue;

private:
    std::uint8_t _secondValue = 0;
};

// For each digit 1 to 9, how many matchable cells of the running board still
// show it, and the news when a match takes the last of one or two digits.
// Main thread only.
class IBoardDigitCounter {
public:
    virtual ~IBoardDigitCounter() = default;

    // A disappearance waits to be announced.
    virtual bool AreDigitsRemoved() const = 0;
    [[nodiscard]] virtual Base::Subscription
    SubscribeSingeNumberDisappeared(std::function<void(std::uint8_t)> handler) = 0;
    // (smaller, larger).
    [[nodiscard]] virtual Base::Subscription
    SubscribeDoubleNumberDisappeared(std::function<void(std::uint8_t, std::uint8_t)> handler) = 0;
    // The counts were rebuilt; the digits that are absent, ascending.
    [[nodiscard]] virtual Base::Subscription
    SubscribeStartValuesCalculated(std::function<void(const std::vector<std::uint8_t>&)> handler) = 0;
    // Announces the digit, then rebuilds the counts from the board.
    virtual void InvokeSingeNumberDisappeared(std::uint8_t digit) = 0;
    // Does not clear the pending disappearance.
    virtual std::optional<DigitCounterValue> GetEmojiPopupValue() const = 0;
    // The digits with a count of 0, ascending.
    virtual std::vector<std::uint8_t> GetRemovedDigits() const = 0;
};

// Whether counting is on: the emoji switch or the digits panel.
class IBoardDigitCounterActivation {
public:
    virtual ~IBoardDigitCounterActivation() = default;

    virtual bool IsDigitCountingActivated() = 0;
    virtual bool IsDigitCountingPanelActivated() = 0;
};

} // namespace Corvane::Tallyrun::Gameplay::CountingDigits

#pragma once

#include "base/Event.h"
#include "board/model/MatchInfo.h"
#include "records/api/IGameModelManager.h"
#include "session/api/IBoardDigitCounter.h"
#include "session/api/IEmojiDataProvider.h"
#include "session/api/IGameEvents.h"
#include "session/api/ISignalsToViewReceiver.h"

#include <array>
#include <memory>
#include <vector>

namespace Corvane::Tallyrun::Gameplay::CountingDigits {

// Counts the digits of the running board from the game's events. Built once
// for the whole run, before the game scene subscribes its own handlers, so
// its Match handler runs first. Nothing is counted in the tutorial or while
// counting is off; a match before the counts were first built is ignored.
class BoardDigitCounter final : public IBoardDigitCounter {
public:
    struct Services {
        std::shared_ptr<const Data::IGameModelManager> GameModelManager;
        std::shared_ptr<GameUi::IEmojiDataProvider> EmojiDataProvider;
        std::shared_ptr<IBoardDigitCounterActivation> Activation;
        std::shared_ptr<IGameEvents> GameEvents;
        std::shared_ptr<ISignalsToViewReceiver> SignalsToViewReceiver;
    };

    // A missing service throws ArgumentNullException naming it.
    explicit BoardDigitCounter(Services services);
    BoardDigitCounter(const BoardDigitCounter&) = delete;
    BoardDigitCounter& operator=(const BoardDigitCounter&) = delete;

    void Dispose() { _subscriptions.clear(); }

    bool AreDigitsRemoved() const override { return _disappearedCount > 0; }
    Base::Subscription SubscribeSingeNumberDisappeared(std::function<void(std::uint8_t)> handler) override;
    Base::Subscription
    SubscribeDoubleNumberDisappeared(std::function<void(std::uint8_t, std::uint8_t)> handler) override;
    Base::Subscription
    SubscribeStartValuesCalculated(std::function<void(const std::vector<std::uint8_t>&)> handler) override;
    void InvokeSingeNumberDisappeared(std::uint8_t digit) override;
    std::optional<DigitCounterValue> GetEmojiPopupValue() const override;
    std::vector<std::uint8_t> GetRemovedDigits() const override;

private:
    bool IsCounting() const;
    void UpdateData();
    void OnStartValues();
    void OnMatch(const MatchInfo& match);
    void Count(const BoardCellPtr& cell);
    void CallEvents();

    Services _services;
    std::array<std::int32_t, 9> _digitsLeft{};
    bool _hasCounts = false;
    std::uint8_t _disappearedNumber = 0;
    std::int32_t _disappearedCount = 0;
    MatchInfo _match = MatchInfo::None();
    Base::Event<std::uint8_t> _singleNumberDisappeared;
    Base::Event<std::uint8_t, std::uint8_t> _doubleNumberDisappeared;
    Base::Event<const std::vector<std::uint8_t>&> _startValuesCalculated;
    std::vector<Base::Subscription> _subscriptions;
};

} // namespace Corvane::Tallyrun::Gameplay::CountingDigits

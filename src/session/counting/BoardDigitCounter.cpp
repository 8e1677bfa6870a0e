/*
 * Keeps a tally of how many cells of each digit 1 to 9 are still active and announces when a match
 * uses up the last one. Game start and added cells rebuild the tally from the board; each match
 * lowers it. A digit that runs out is announced at once, or, if a digits popup is due, held back
 * until the popup signal arrives. Until then the pending result can be read through
 * GetEmojiPopupValue, and the announcement or a rebuild clears it.
 */
#include "session/counting/BoardDigitCounter.h"

#include "base/Exceptions.h"

#include <algorithm>

namespace Corvane::Tallyrun::Gameplay::CountingDigits {

// The services are checked before the first subscription, so a failed construction leaves no
// handler holding this object.
BoardDigitCounter::BoardDigitCounter(Services services) : _services(std::move(services)) {
    if (!_services.GameModelManager) {
        throw Base::ArgumentNullException("gameModelManager");
    }
    if (!_services.EmojiDataProvider) {
        throw Base::ArgumentNullException("emojiDataProvider");
    }
    if (!_services.Activation) {
        throw Base::ArgumentNullException("boardDigitCounterActivation");
    }
    if (!_services.GameEvents) {
        throw Base::ArgumentNullException("gameEvents");
    }
    if (!_services.SignalsToViewReceiver) {
        throw Base::ArgumentNullException("signalsToViewReceiver");
    }
    auto& events = *_services.GameEvents;
    _subscriptions.push_back(events.SubscribeGameStarted([this] { OnStartValues(); }));
    _subscriptions.push_back(
        events.SubscribeCellsAdded([this](Core::Tasks::CancellationToken, CellsAddedEventData) {
            OnStartValues();
            return Core::Tasks::CompletedTask();
        }));
    _subscriptions.push_back(
        events.SubscribeMatch([this](Core::Tasks::CancellationToken, MatchEventData data) {
            OnMatch(data.MatchInfo);
            return Core::Tasks::CompletedTask();
        }));
    // Second half of the delayed path: OnMatch left the result pending because a popup was due,
    // and its showing releases it. The pending value is cleared here, so a popup must read
    // GetEmojiPopupValue before this handler runs.
    _subscriptions.push_back(_services.SignalsToViewReceiver->SubscribeShowEmojiPopup(
        [this](GameUi::EmojiPopupKind kind, const std::string&, const std::function<void()>&, float) {
            using enum GameUi::EmojiPopupKind;
            if (IsCounting() &&
                (kind == StageClear || kind == DigitsCompletedSingle || kind == DigitsCompletedDouble)) {
                CallEvents();
            }
        }));
}

Base::Subscription
BoardDigitCounter::SubscribeSingeNumberDisappeared(std::function<void(std::uint8_t)> handler) {
    return handler ? _singleNumberDisappeared.Subscribe(std::move(handler)) : Base::Subscription();
}

Base::Subscription
BoardDigitCounter::SubscribeDoubleNumberDisappeared(std::function<void(std::uint8_t, std::uint8_t)> handler) {
    return handler ? _doubleNumberDisappeared.Subscribe(std::move(handler)) : Base::Subscription();
}

Base::Subscription BoardDigitCounter::SubscribeStartValuesCalculated(
    std::function<void(const std::vector<std::uint8_t>&)> handler) {
    return handler ? _startValuesCalculated.Subscribe(std::move(handler)) : Base::Subscription();
}

// In the tutorial the activation is not asked at all, so its switches are not fixed by a query
// from here.
bool BoardDigitCounter::IsCounting() const {
    return _services.GameModelManager->GameType() != GameType::Tutorial &&
           _services.Activation->IsDigitCountingActivated();
}

// Drops a pending disappearance even when counting is off; the old counts then stay as they were.
// With counting on but no board, all nine counts become 0.
void BoardDigitCounter::UpdateData() {
    _disappearedCount = 0;
    if (!_services.Activation->IsDigitCountingActivated()) {
        return;
    }
    _digitsLeft.fill(0);
    if (const auto board = _services.GameModelManager->Model()) {
        for (const auto& cell : board->ActiveCells()) {
            // The range check also guards the array index below.
            if (cell->Number() >= 1 && cell->Number() <= 9) {
                ++_digitsLeft[cell->Number() - 1];
            }
        }
    }
    _hasCounts = true;
}

void BoardDigitCounter::OnStartValues() {
    if (!IsCounting()) {
        return;
    }
    UpdateData();
    _startValuesCalculated.Invoke(GetRemovedDigits());
}

void BoardDigitCounter::Count(const BoardCellPtr& cell) {
    if (!cell || cell->Number() < 1 || cell->Number() > 9) {
        return;
    }
    // Only the step from 1 to 0 is a disappearance. Matching 5 with 5 when two are left goes 2, 1,
    // 0 and reports one digit; matching 3 with 7, the last of each, reports two.
    auto& left = _digitsLeft[cell->Number() - 1];
    if (left == 1) {
        _disappearedNumber = cell->Number();
        ++_disappearedCount;
    }
    // A digit already at 0 stays there: a bonus may close cells the counts
    // never saw again.
    left = std::max(0, left - 1);
}

void BoardDigitCounter::OnMatch(const MatchInfo& match) {
    // Counting may switch on in mid-game; until the next rebuild there are no
    // counts to decrease.
    if (!IsCounting() || !_hasCounts) {
        return;
    }
    _match = match;
    Count(match.CellA());
    // A match whose two ends are the same cell lowers its digit once.
    if (match.CellB() && (!match.CellA() || match.CellB()->Id() != match.CellA()->Id())) {
        Count(match.CellB());
    }
    if (_disappearedCount > 0 &&
        !_services.EmojiDataProvider->WillEmojiPopupBeShown(GameUi::EmojiPopupKind::DigitsCompletedSingle)) {
        CallEvents();
    }
}

// The count is reset after the handlers, so they still see AreDigitsRemoved as true. The smaller
// digit goes first: 7 matched with 3 is sent as (3, 7).
void BoardDigitCounter::CallEvents() {
    if (_disappearedCount == 2 && _match.CellA() && _match.CellB()) {
        const std::uint8_t a = _match.CellA()->Number();
        const std::uint8_t b = _match.CellB()->Number();
        _doubleNumberDisappeared.Invoke(std::min(a, b), std::max(a, b));
    } else if (_disappearedCount == 1) {
        _singleNumberDisappeared.Invoke(_disappearedNumber);
    }
    _disappearedCount = 0;
}

// The recount comes after the event, so handlers still see the counts from before it.
void BoardDigitCounter::InvokeSingeNumberDisappeared(std::uint8_t digit) {
    _singleNumberDisappeared.Invoke(digit);
    UpdateData();
}

std::optional<DigitCounterValue> BoardDigitCounter::GetEmojiPopupValue() const {
    if (_disappearedCount == 2 && _match.CellA() && _match.CellB()) {
        const std::uint8_t a = _match.CellA()->Number();
        const std::uint8_t b = _match.CellB()->Number();
        return DigitCounterValue(std::min(a, b), std::max(a, b));
    }
    if (_disappearedCount == 1) {
        return DigitCounterValue(_disappearedNumber);
    }
    return std::nullopt;
}

// Ascending order. Before the first count every entry is 0, so all nine digits are returned.
std::vector<std::uint8_t> BoardDigitCounter::GetRemovedDigits() const {
    std::vector<std::uint8_t> removed;
    for (std::uint8_t digit = 1; digit <= 9; ++digit) {
        if (_digitsLeft[digit - 1] == 0) {
            removed.push_back(digit);
        }
    }
    return removed;
}

} // namespace Corvane::Tallyrun::Gameplay::CountingDigits

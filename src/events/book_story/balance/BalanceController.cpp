/*
 * Keeps an event's balance records in step with its active variant. TrySetBalance reads until it
 * succeeds once and then answers from _isValid; UpdateVariantIndex saves a changed variant and,
 * through TrySetNewBalance, drops the old records and reads again.
 */
#include "events/book_story/balance/BalanceController.h"

#include "events/book_story/analytics/EventsBookStoryAnalytics.h"

namespace Corvane::Tallyrun::Events::BookStory {

BalanceController::BalanceController(IBookEventParts& event, Core::ICommonEventPackages& packages,
                                     std::optional<Package> levelPackage)
    : _event(event), _packages(packages), _levelPackage(std::move(levelPackage)) {}

bool BalanceController::TrySetBalance() {
    if (_isValid) {
        return true;
    }
    const std::uint32_t segment = _event.Segment();
    auto full = BalanceReader::TryGetBalanceFull(_packages, _levelPackage ? &*_levelPackage : nullptr,
                                                 _event.EventId(), _event.VariantIndex(), segment);
    if (!full) {
        _validationChanged.Invoke(false);
        return false;
    }
    _balance = std::move(full->Balance);
    _segment = std::move(full->Segment);
    _event.SaveBalanceIndex(full->Variant);
    _isValid = true;
    // Records, saved variant and _isValid are set before listeners run, so they see the finished
    // result; the state is read afterwards and includes any change they made.
    _validationChanged.Invoke(true);
    const BookStoryEventState state = _event.SavedState();
    if (state == BookStoryEventState::Wait || state == BookStoryEventState::Active) {
        EventsBookStoryAnalytics::EventStateChanged(_event, false);
    }
    return true;
}

void BalanceController::TrySetNewBalance() {
    if (!_isValid) {
        return;
    }
    // Must be cleared before the call below, or TrySetBalance returns at once without reading.
    _isValid = false;
    _balance.reset();
    _segment.reset();
    _event.SaveBalanceIndex(0);
    TrySetBalance();
}

void BalanceController::UpdateVariantIndex(std::uint32_t activeVariant) {
    if (_event.IsCompletedState() || activeVariant == _event.VariantIndex()) {
        return;
    }
    // Saved before the reread, which takes the index from the event. While invalid, no reread
    // happens here and the next TrySetBalance uses the new index.
    _event.SaveVariantIndex(activeVariant);
    TrySetNewBalance();
}

} // namespace Corvane::Tallyrun::Events::BookStory

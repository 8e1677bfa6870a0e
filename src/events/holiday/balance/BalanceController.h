#pragma once

#include "base/Event.h"
#include "events/holiday/balance/BalanceReader.h"

#include <functional>
#include <memory>

namespace Corvane::Tallyrun::Events::Preparation {

// The balance records in force for one event, read from its current Levels
// package and never written back; the chosen balance index, variant index
// and levels mode live in the event's progress record. The event, the door
// and the package source outlive it. Main thread.
class BalanceController {
public:
    using Package = BalanceReader::Package;
    // The current Levels package when it is downloaded in its current
    // version, else null.
    using CurrentLevels = std::function<const Package*()>;

    BalanceController(IHolidayEventParts& event, Core::ICommonEventPackages& packages,
                      CurrentLevels currentLevels);

    const EventBalance* Balance() const { return _balance.get(); }
    const SegmentBalance* Segment() const { return _segment.get(); }
    bool IsLevelsValidated() const { return _isLevelsValidated; }
    // Raised each time the records are set.
    Base::Event<>& LevelsValidated() { return _levelsValidated; }

    // True when the records are in force afterwards. Nothing is read before
    // the event's segment is chosen.
    bool TrySetBalance();
    // The event's reading of its current Levels package.
    std::optional<BalanceReader::BalanceFull> TryGetBalance(bool needCheckSavedLevelsMode);
    // Follows the game's active variant; a won event keeps its own.
    void UpdateVariantIndex();
    void ResetState();

private:
    bool FixProgress();

    IHolidayEventParts& _event;
    Core::ICommonEventPackages& _packages;
    CurrentLevels _currentLevels;
    std::shared_ptr<EventBalance> _balance;
    std::shared_ptr<SegmentBalance> _segment;
    bool _isLevelsValidated = false;
    Base::Event<> _levelsValidated;
};

} // namespace Corvane::Tallyrun::Events::Preparation

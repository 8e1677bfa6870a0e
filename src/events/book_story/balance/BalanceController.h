#pragma once

#include "base/Event.h"
#include "events/book_story/balance/BalanceReader.h"
#include "events/book_story/balance/IBookEventParts.h"

#include <memory>
#include <optional>

namespace Corvane::Tallyrun::Events::BookStory {

// The balance records in force for one event, read from its current Levels
// package (never written back); the variant index and the balance variant
// it maps to live in the event's progress record. Invalid until a read
// succeeds; invalid again only when the game's active variant changes. The
// event and the door outlive it. Main thread.
class BalanceController {
public:
    using Package = BalanceReader::Package;

    // `levelPackage`: the current Levels package, none when the event's
    // package set has none.
    BalanceController(IBookEventParts& event, Core::ICommonEventPackages& packages,
                      std::optional<Package> levelPackage);

    const EventBalance* Balance() const { return _balance.get(); }
    const SegmentBalance* Segment() const { return _segment.get(); }
    bool IsValid() const { return _isValid; }
    // Raised after every reading attempt with the validity it left.
    Base::Event<bool>& BalanceValidationChanged() { return _validationChanged; }

    void SetLevelPackage(std::optional<Package> package) { _levelPackage = std::move(package); }
    // True when the records are in force afterwards; a failure removes the
    // Levels package from disk.
    bool TrySetBalance();
    // When valid: forgets the records, saves balance variant 0 and reads again.
    void TrySetNewBalance();
    // Follows the game's active variant; a completed event keeps its own.
    void UpdateVariantIndex(std::uint32_t activeVariant);

private:
    IBookEventParts& _event;
    Core::ICommonEventPackages& _packages;
    std::optional<Package> _levelPackage;
    std::shared_ptr<EventBalance> _balance;
    std::shared_ptr<SegmentBalance> _segment;
    bool _isValid = false;
    Base::Event<bool> _validationChanged;
};

} // namespace Corvane::Tallyrun::Events::BookStory

/*
 * Lets a test steer a board through public fields instead of through a real rule. The cell queries
 * look the id up in a set, the row queries look the row up in KeptRows, and the two match hooks
 * each return one FakeEvent. Nothing here reads or changes the board it is handed.
 */
#pragma once

#include "board/model/IBoardModelRule.h"

#include <functional>
#include <memory>
#include <set>

namespace BoardTests {

// Tag tells the hooks apart: with EventTag 7 the event before a match carries 7 and the one after
// it 8.
struct FakeEvent : Corvane::Tallyrun::Gameplay::IBoardActionEvent {
    explicit FakeEvent(int tag) : Tag(tag) {}
    int Tag;
};

// A board rule whose answers the test sets; unset answers are those of a
// board without rules.
class FakeRule : public Corvane::Tallyrun::Gameplay::IBoardModelRule {
public:
    std::set<std::uint32_t> NotMatchable;
    std::set<std::uint32_t> NotHighlightable;
    std::set<std::uint32_t> CrossableOpen;
    // Rows named here count as occupied whatever they hold.
    std::set<int> KeptRows;
    bool AllowMatches = true;
    bool CloneToNull = false;
    // Called whenever the board asks whether a closed cell may be crossed.
    std::function<void(std::uint32_t)> OnCrossClosed;
    int EventTag = 0;

    std::shared_ptr<IBoardModelRule> Clone() const override {
        // The copy takes over the fields, so a callback in OnCrossClosed still refers to whatever
        // the original captured by reference.
        return CloneToNull ? nullptr : std::make_shared<FakeRule>(*this);
    }
    // Compares identity, so a clone does not equal the rule it came from.
    bool Equals(const IBoardModelRule& other) const override { return this == &other; }
    bool IsCellMatchable(Corvane::Tallyrun::Gameplay::CellId id) const override {
        return !NotMatchable.contains(id.Value);
    }
    bool IsCellHighlightable(Corvane::Tallyrun::Gameplay::CellId id) const override {
        return !NotHighlightable.contains(id.Value);
    }
    bool IsMatchAllowedOverActiveCell(Corvane::Tallyrun::Gameplay::CellId id) const override {
        return CrossableOpen.contains(id.Value);
    }
    bool IsMatchProhibitedOverClosedCell(Corvane::Tallyrun::Gameplay::CellId id) const override {
        // Calling an empty std::function throws, hence the test. The callback only observes; the
        // answer is false either way.
        if (OnCrossClosed) {
            OnCrossClosed(id.Value);
        }
        return false;
    }
    bool IsLineOccupied(const Corvane::Tallyrun::Gameplay::IBoardInfo&, int row) const override {
        return KeptRows.contains(row);
    }
    bool WillLineBeOccupied(const Corvane::Tallyrun::Gameplay::IBoardInfo&, int row,
                            const Corvane::Tallyrun::Gameplay::BoardCellPtr&,
                            const Corvane::Tallyrun::Gameplay::BoardCellPtr&,
                            const std::vector<int>*) const override {
        return KeptRows.contains(row);
    }
    bool IsMatchAllowed(const Corvane::Tallyrun::Gameplay::IBoardInfo&,
                        const Corvane::Tallyrun::Gameplay::MatchInfo&) const override {
        return AllowMatches;
    }
    Corvane::Tallyrun::Gameplay::BoardActionEvents
    OnBeforeMatch(Corvane::Tallyrun::Gameplay::BoardModel&,
                  const Corvane::Tallyrun::Gameplay::MatchInfo&) override {
        return {std::make_shared<FakeEvent>(EventTag)};
    }
    Corvane::Tallyrun::Gameplay::BoardActionEvents
    OnAfterMatch(Corvane::Tallyrun::Gameplay::BoardModel&,
                 const Corvane::Tallyrun::Gameplay::MatchInfo&) override {
        return {std::make_shared<FakeEvent>(EventTag + 1)};
    }
};

} // namespace BoardTests

/*
 * Decides whether a board command may act and tells the views when to block input. The rules added
 * to an allowance are asked together, and the tutorial's variant also mirrors its specific-match
 * rule onto the touchable cells of the board view. The locker works apart from the rules: it keeps
 * a set of sources and signals the views when that set stops being empty or becomes empty again.
 */
#include "base/Exceptions.h"
#include "base/TypeName.h"
#include "session/input/BoardAllowance.h"
#include "session/input/GameUiLocker.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace Corvane::Tallyrun::Gameplay {
namespace {} // namespace

void BoardAllowance::AddRule(BoardAllowanceRulePtr rule) {
    if (!rule) {
        throw Base::ArgumentNullException("rule");
    }
    _rules.push_back(std::move(rule));
}

// Rules are matched by pointer, not by content, and one call takes out one entry, so a rule added
// twice needs two removals.
void BoardAllowance::RemoveRule(const BoardAllowanceRulePtr& rule) {
    const auto it = std::find(_rules.begin(), _rules.end(), rule);
    if (it == _rules.end()) {
        const BoardAllowanceRuleBase* ruleObject = rule.get();
        throw Base::ArgumentException(
            "Trying to remove rule that's not added - " +
            (ruleObject ? Base::TypeName(typeid(*ruleObject)) : std::string("null")));
    }
    _rules.erase(it);
}

// One refusing rule is enough to refuse the command; with no rules everything is allowed.
bool BoardAllowance::IsAllowed(const IBoardInputCommand* command) const {
    return std::all_of(_rules.begin(), _rules.end(),
                       [command](const BoardAllowanceRulePtr& rule) { return rule->IsAllowed(command); });
}

BoardAllowanceDisablingRaycasts::BoardAllowanceDisablingRaycasts(
    std::shared_ptr<GameUi::IBoardTouchTargets> boardView)
    : _boardView(std::move(boardView)) {
    if (!_boardView) {
        throw Base::ArgumentNullException("boardView");
    }
}

void BoardAllowanceDisablingRaycasts::AddRule(BoardAllowanceRulePtr rule) {
    BoardAllowance::AddRule(rule);
    const auto* ruleObject = rule.get();
    if (ruleObject != nullptr && typeid(*ruleObject) == typeid(BoardAllowanceRuleSpecificMatch)) {
        // A later specific-match rule takes over the touchable cells from an earlier one.
        _specificMatchRule = std::static_pointer_cast<const BoardAllowanceRuleSpecificMatch>(rule);
        UpdateTouchTargets();
    }
}

void BoardAllowanceDisablingRaycasts::RemoveRule(const BoardAllowanceRulePtr& rule) {
    BoardAllowance::RemoveRule(rule);
    if (_specificMatchRule && rule == _specificMatchRule) {
        _specificMatchRule.reset();
        UpdateTouchTargets();
    }
}

void BoardAllowanceDisablingRaycasts::UpdateTouchTargets() {
    const auto rule = _specificMatchRule;
    _boardView->ForEachCell([this, &rule](CellId id) {
        // Without a specific-match rule every visited cell becomes touchable again.
        _boardView->SetTouchable(id, !rule || id == rule->Cell1 || id == rule->Cell2);
    });
}

GameUiLocker::GameUiLocker(std::shared_ptr<ISignalsToViewSender> sender) : _sender(std::move(sender)) {
    if (!_sender) {
        throw Base::ArgumentNullException("sender");
    }
}

void GameUiLocker::Lock(const void* source) {
    // The set changes before the signal goes out, so a receiver asking IsLocked sees the new
    // state. If A and B both lock, one true is sent; unlocking A sends nothing and unlocking B
    // sends false.
    const std::size_t before = _sources.size();
    _sources.insert(source);
    if (before == 0) {
        _sender->SendBlockUi(true);
    }
}

void GameUiLocker::Unlock(const void* source) {
    const std::size_t before = _sources.size();
    _sources.erase(source);
    // Unlocking an unknown source, or unlocking when nothing is locked, sends nothing.
    if (before > 0 && _sources.empty()) {
        _sender->SendBlockUi(false);
    }
}

void GameUiLocker::UnlockAll() {
    const std::size_t before = _sources.size();
    _sources.clear();
    if (before > 0) {
        _sender->SendBlockUi(false);
    }
}

} // namespace Corvane::Tallyrun::Gameplay

#include "base/Exceptions.h"
#include "session/input/BoardAllowance.h"
#include "session/input/GameUiLocker.h"

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

namespace Corvane::Tallyrun::Gameplay {
namespace {

template <typename T> bool Is(const IBoardInputCommand* command) {
    return dynamic_cast<const T*>(command) != nullptr;
}

std::string Demangled(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

CellId IdOf(const BoardCellPtr& cell) {
    return cell ? CellId(cell->Id()) : CellId::Invalid();
}

} // namespace

std::string BoardAllowanceRuleBase::ToString() const {
    return Demangled(typeid(*this));
}

bool BoardAllowanceRuleDisableUnselecting::IsAllowed(const IBoardInputCommand* command) const {
    return !Is<BoardInputCommandUnselect>(command);
}

bool BoardAllowanceRuleHintUse::IsAllowed(const IBoardInputCommand* command) const {
    return Is<BoardInputCommandHint>(command);
}

bool BoardAllowanceRuleHammerModeSwitch::IsAllowed(const IBoardInputCommand* command) const {
    return Is<BoardInputCommandHammerModeSwitch>(command);
}

bool BoardAllowanceRuleOnlyAddPoints::IsAllowed(const IBoardInputCommand* command) const {
    return Is<BoardInputCommandAddPoints>(command);
}

bool BoardAllowanceRuleGameWindowFocusLost::IsAllowed(const IBoardInputCommand* command) const {
    return Is<BoardInputCommandAddPoints>(command);
}

bool BoardAllowanceRuleSpecificMatch::IsAllowed(const IBoardInputCommand* command) const {
    if (!command) {
        return false;
    }
    const auto isPairCell = [this](CellId id) { return id == Cell1 || id == Cell2; };
    if (const auto* select = dynamic_cast<const BoardInputCommandSelect*>(command)) {
        return isPairCell(select->Cell);
    }
    if (Is<BoardInputCommandUnselect>(command) || Is<BoardInputCommandCannotMatch>(command)) {
        return true;
    }
    if (const auto* match = dynamic_cast<const BoardInputCommandMatch*>(command)) {
        const CellId a = IdOf(match->Info.CellA());
        const CellId b = IdOf(match->Info.CellB());
        return (a == Cell1 && b == Cell2) || (a == Cell2 && b == Cell1);
    }
    if (const auto* hammer = dynamic_cast<const BoardInputCommandHammerUse*>(command)) {
        return isPairCell(hammer->Cell);
    }
    return false;
}

BoardAllowanceRuleOr::BoardAllowanceRuleOr(std::shared_ptr<const BoardAllowanceRuleBase> a,
                                           std::shared_ptr<const BoardAllowanceRuleBase> b,
                                           std::shared_ptr<const BoardAllowanceRuleBase> c,
                                           std::shared_ptr<const BoardAllowanceRuleBase> d)
    : _a(std::move(a)), _b(std::move(b)), _c(std::move(c)), _d(std::move(d)) {
    if (!_a) {
        throw Base::ArgumentNullException("a");
    }
    if (!_b) {
        throw Base::ArgumentNullException("b");
    }
}

bool BoardAllowanceRuleOr::IsAllowed(const IBoardInputCommand* command) const {
    return _a->IsAllowed(command) || _b->IsAllowed(command) || (_c && _c->IsAllowed(command)) ||
           (_d && _d->IsAllowed(command));
}

void BoardAllowance::AddRule(BoardAllowanceRulePtr rule) {
    if (!rule) {
        throw Base::ArgumentNullException("rule");
    }
    _rules.push_back(std::move(rule));
}

void BoardAllowance::RemoveRule(const BoardAllowanceRulePtr& rule) {
    const auto it = std::find(_rules.begin(), _rules.end(), rule);
    if (it == _rules.end()) {
        throw Base::ArgumentException("Trying to remove rule that's not added - " +
                                      (rule ? rule->ToString() : std::string("null")));
    }
    _rules.erase(it);
}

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
        _boardView->SetTouchable(id, !rule || id == rule->Cell1 || id == rule->Cell2);
    });
}

GameUiLocker::GameUiLocker(std::shared_ptr<ISignalsToViewSender> sender) : _sender(std::move(sender)) {
    if (!_sender) {
        throw Base::ArgumentNullException("sender");
    }
}

void GameUiLocker::Lock(const void* source) {
    const std::size_t before = _sources.size();
    _sources.insert(source);
    if (before == 0) {
        _sender->SendBlockUi(true);
    }
}

void GameUiLocker::Unlock(const void* source) {
    const std::size_t before = _sources.size();
    _sources.erase(source);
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

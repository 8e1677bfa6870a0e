#pragma once

#include "session/api/IBoosterHost.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Corvane::Fakes {

// A running game as the boosters see it, set by the test: its board, its
// lock and end, its input rules, and the pair a hint would find. Records
// what the boosters do to it.
struct FakeBoosterHost final : Tallyrun::Gameplay::IBoosterHost {
    std::shared_ptr<Tallyrun::Gameplay::BoardModel> BoardModel;
    bool UiBlocked = false;
    bool Ending = false;
    std::vector<Tallyrun::Gameplay::BoardAllowanceRulePtr> Rules;
    std::optional<std::pair<Tallyrun::Gameplay::CellId, Tallyrun::Gameplay::CellId>> HintPair;
    std::vector<std::string> Calls;

    const Tallyrun::Gameplay::BoardModel* Board() const override { return BoardModel.get(); }
    bool IsUiBlocked() const override { return UiBlocked; }
    bool IsGameEnding() const override { return Ending; }
    bool IsAllowed(const Tallyrun::Gameplay::IBoardInputCommand& command) const override {
        return std::all_of(Rules.begin(), Rules.end(),
                           [&](const auto& rule) { return rule->IsAllowed(&command); });
    }
    void AddRule(Tallyrun::Gameplay::BoardAllowanceRulePtr rule) override {
        Calls.emplace_back("AddRule");
        Rules.push_back(std::move(rule));
    }
    void RemoveRule(const Tallyrun::Gameplay::BoardAllowanceRulePtr& rule) override {
        Calls.emplace_back("RemoveRule");
        if (const auto it = std::find(Rules.begin(), Rules.end(), rule); it != Rules.end()) {
            Rules.erase(it);
        }
    }
    std::optional<std::pair<Tallyrun::Gameplay::CellId, Tallyrun::Gameplay::CellId>>
    HighlightHintPair(float delayOnAdd) override {
        Calls.push_back("HighlightHintPair " + std::to_string(static_cast<int>(delayOnAdd * 10)));
        return HintPair;
    }
    void UnselectCells(Tallyrun::Gameplay::UnselectReason reason) override {
        Calls.push_back("UnselectCells " + std::to_string(static_cast<int>(reason)));
    }
};

} // namespace Corvane::Fakes

#pragma once

#include "tools/playtest/IPlayTestAdditionalInfoStorage.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Corvane::Tallyrun::Tools::PlayTest {

// Records how branched the game is at each step: per board, the number of
// cells that could match more than one cell right now, and the sum of their
// partner counts.
class PlayTestBranchingAdditionalInfoStorage final : public IPlayTestAdditionalInfoStorage {
public:
    using Step = std::pair<std::int32_t, std::int32_t>;

    PlayTestBranchingAdditionalInfoStorage() = default;
    // A storage holding steps recorded before.
    explicit PlayTestBranchingAdditionalInfoStorage(std::vector<Step> moves) : _moves(std::move(moves)) {}

    // Records the start board as a step.
    void Init(Gameplay::IBoardInfo& board) override;
    // The match is not looked at.
    void Store(const std::optional<Gameplay::MatchInfo>& matchInfo, Gameplay::IBoardInfo& board) override;

    const std::vector<Step>& Moves() const { return _moves; }

private:
    std::vector<Step> _moves;
};

} // namespace Corvane::Tallyrun::Tools::PlayTest

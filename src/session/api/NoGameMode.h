#pragma once

#include "session/api/IGameModeInfo.h"

namespace Corvane::Tallyrun::Gameplay {

// The default game's answers, for screens shown before any game is prepared.
class NoGameMode final : public IGameModeInfo {
public:
    ScoreMode GetScoreMode() const override { return ScoreMode::Default; }
    std::string GetGameTitleLocalization() const override { return {}; }
    GameTitleColor GetGameTitleColor() const override { return GameTitleDefault; }
    bool IsBoardPreviewEnabled(bool) const override { return true; }
};

} // namespace Corvane::Tallyrun::Gameplay

#pragma once

#include "session/api/IScreenImprovementsWrapper.h"

namespace Corvane::Tallyrun::GameUi {

// No screen improvements: every screen keeps its first version.
class NoScreenImprovements final : public IScreenImprovementsWrapper {
public:
    bool UseEndGameSecondChance() const override { return false; }
    bool UseNewScoreAnimation() const override { return false; }
    bool UseMatchAnimation() const override { return false; }
    bool UseNewEndGameAnimation() const override { return false; }
};

} // namespace Corvane::Tallyrun::GameUi

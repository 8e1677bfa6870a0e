#pragma once

#include "session/api/IScreenImprovementsWrapper.h"

#include <memory>

namespace Corvane::Tallyrun::Economy {
class IRemoteBoolParams;
}

namespace Corvane::Tallyrun::GameUi {

// The remote switches of the newer game-screen behaviours. Nothing is kept:
// every read asks the remote parameters again, so readers that read once
// see an update with the next game scene.
class ScreenImprovementsWrapper final : public IScreenImprovementsWrapper {
public:
    // `params` must not be null.
    explicit ScreenImprovementsWrapper(std::shared_ptr<const Economy::IRemoteBoolParams> params);

    bool UseNewAddAnimation() const;
    bool UseNewScoreAnimation() const override;
    bool UseBoosterAnimations() const;
    bool UseNewEndGameAnimation() const override;
    bool UseStageAddAnimation() const;
    bool UseAdaptiveUi() const;
    bool UseToolbarLocking() const;
    bool UseEndGameSecondChance() const override;
    // Also on when only the coloured match animation is switched on.
    bool UseMatchAnimation() const override;
    bool UseColoredMatchAnimation() const;

private:
    std::shared_ptr<const Economy::IRemoteBoolParams> _params;
};

} // namespace Corvane::Tallyrun::GameUi

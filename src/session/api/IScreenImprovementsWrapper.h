#pragma once

namespace Corvane::Tallyrun::GameUi {

// Remote flags of the game screen.
class IScreenImprovementsWrapper {
public:
    virtual ~IScreenImprovementsWrapper() = default;

    // "new_second_chance", off.
    virtual bool UseEndGameSecondChance() const = 0;
    virtual bool UseNewScoreAnimation() const = 0;
    virtual bool UseMatchAnimation() const = 0;
    // The end of a game plays the emoji popup and end animation before the result.
    virtual bool UseNewEndGameAnimation() const = 0;
};

} // namespace Corvane::Tallyrun::GameUi

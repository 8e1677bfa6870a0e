#pragma once

#include "base/Random.h"
#include "engine/Behaviour.h"
#include "engine/CopyDescription.h"
#include "engine/Vector2.h"
#include "engine/image/Image.h"
#include "engine/tween/Tween.h"
#include "game_ui/window/bonus/BonusModificatorVisuals.h"

#include <functional>
#include <utility>
#include <vector>

namespace Corvane::Engine {
class RectTransform;
}

namespace Corvane::Tallyrun::Gameplay::ChooseBonus {

// The slot-machine wheel of a bonus card: two icon images take turns
// scrolling down through the icon window (a rect waiting above stands at Y
// 100, the shown one at 0, a passed one at -100) before the card's own icon
// drops in. The icons are random common bonuses, never the offered one.
class BonusWheelAnimation final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<BonusWheelAnimation>& d);

    static constexpr float kStepSeconds = 0.07f;
    static constexpr float kDropSeconds = 0.65f;
    static constexpr float kDropY = 2;

    Engine::Image* _firstWheelImage = nullptr;
    Engine::Image* _secondWheelImage = nullptr;
    Engine::Image* _firstWheelShadow = nullptr;
    Engine::Image* _secondWheelShadow = nullptr;
    Engine::RectTransform* _firstWheelRect = nullptr;
    Engine::RectTransform* _secondWheelRect = nullptr;
    std::vector<std::pair<BonusIcon, BonusIcon>> _sprites;
    int _cycles = 0;
    float _delay = 0;

    // Picks `count` icons of the shuffled common types with `random` (the
    // game's shared source unless a test gives its own).
    void Init(const BonusModificatorVisuals& visuals, int count, int cycles, float delay);
    void Init(const BonusModificatorVisuals& visuals, int count, int cycles, float delay,
              Base::Random& random);
    // The turning and the drop of `target` from `targetPos` to Y 2;
    // `onShowLastBonus` (may be empty) runs when the drop starts. The
    // returned sequence plays unless the caller places it in another.
    Engine::Tween Animate(Engine::RectTransform* target, Engine::Vector2 targetPos,
                          std::function<void()> onShowLastBonus);
    // The wheel's whole length in seconds.
    float Duration() const;

private:
    void ShowPair(Engine::Image* icon, Engine::Image* shadow, int index) const;
    int _step = 0;
};

} // namespace Corvane::Tallyrun::Gameplay::ChooseBonus

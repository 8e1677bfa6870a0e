#pragma once

#include "engine/Behaviour.h"
#include "engine/CopyDescription.h"
#include "engine/Object.h"
#include "engine/tween/Tween.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Corvane::Engine {
class Image;
class Sprite;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

// The roll button's die: a roll hides the counter, waits 0.1 s, blows the
// image up four times and plays every frame of the sheet for 1 / rate s,
// then shows the rolled face at its size, dims the die and shows the counter
// again. A new roll completes the running one first (its ends run); the
// die's destruction drops it without them. Main thread.
class SnakesAndLaddersScreenRollButtonDice final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<SnakesAndLaddersScreenRollButtonDice>& d);

    Engine::Handle<Engine::Image> _image;
    // The die's opacity while the button is locked.
    float _lockAlpha = 0.8f;

    // `sides` are the faces 1 to 6 in order; `rate` frames a second (a rate
    // that is not positive plays the sheet at the designed 60).
    void Configure(std::vector<std::shared_ptr<Engine::Sprite>> sheet,
                   std::vector<std::shared_ptr<Engine::Sprite>> sides, float rate);
    // Face `value`; a value without a face (outside 1 to 6, or beyond the
    // sides given) leaves the image as it is.
    void Show(std::uint32_t value);
    // The actions may be empty.
    void ShowAnimation(std::uint32_t value, std::function<void()> hideCounter,
                       std::function<void()> showCounter, std::function<void()> onDone);
    void LockDice();
    void UnlockDice();
    bool IsRolling() const { return _sequence.IsActive(); }

protected:
    void OnDestroy() override;

private:
    void FadeTo(float alpha);

    std::vector<std::shared_ptr<Engine::Sprite>> _sheet;
    std::vector<std::shared_ptr<Engine::Sprite>> _sides;
    float _rate = 60;
    Engine::Sequence _sequence;
    Engine::Tween _lockTween;
};

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders

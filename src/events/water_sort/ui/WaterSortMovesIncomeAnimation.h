#pragma once

#include "engine/tween/Tween.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace Corvane::Engine {
class CanvasGroup;
class Image;
class RectTransform;
class Sprite;
class Transform;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::Events::WaterSort {

// The timing of the flight of move tokens from their stack to the moves
// counter, in seconds.
struct WaterSortMoveIncomeAnimationParameters {
    float StackShowDuration = 0.6f;
    float CounterHideDelay = 0.5f;
    float CounterHideDuration = 0.1f;
    float FlyStepDuration = 0.3f;
    float FlyStepDelay = 0.2f;
    // The cubic-Bézier easing of each flight: x1, y1, x2, y2.
    float FlyStepEaseParams[4] = {0.55f, 0.05f, 0.67f, 0.19f};
};

// The flight of rewarded moves: one token per fragment rises from the stack
// (`start`) along a curved path to the counter (`end`), growing or shrinking
// to its size; the stack's counter fades meanwhile. Main thread, on the
// current engine host.
namespace WaterSortMovesIncomeAnimation {

// (amount of the token, its index from 0).
using Spent = std::function<void(std::uint32_t amount, std::size_t index)>;

struct Flight {
    Engine::RectTransform* Start = nullptr;
    Engine::RectTransform* End = nullptr;
    // The stack's counter; may be null.
    Engine::CanvasGroup* Counter = nullptr;
    // The token template: an object with a canvas group and an image.
    Engine::CanvasGroup* FlyTemplate = nullptr;
    std::shared_ptr<Engine::Sprite> FlyTemplateSprite;
    Engine::Transform* Parent = nullptr;
    WaterSortMoveIncomeAnimationParameters Parameters;
};

// Token i leaves at StackShowDuration + i × FlyStepDelay (then
// `onStartSpent`) and lands FlyStepDuration later (then `onFinishSpent`, the
// token gone); `onComplete` runs when the last token has landed, or when the
// counter has faded if that is later. The sequence, already playing.
Engine::Sequence ShowFlies(const Flight& flight, std::span<const std::uint32_t> fragments, Spent onStartSpent,
                           Spent onFinishSpent, std::function<void()> onComplete);

// The path from S to E, with d = (E.x − S.x) / 2: E, S moved right by d, E
// moved down by d.
std::vector<Engine::Vector3> CreatePoints(Engine::Vector3 start, Engine::Vector3 end);

} // namespace WaterSortMovesIncomeAnimation

} // namespace Corvane::Tallyrun::Events::WaterSort

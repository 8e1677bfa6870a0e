#pragma once

#include "engine/Vector2.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <memory>
#include <optional>

namespace Corvane::Engine {
class EaseCurve;
}

namespace Corvane::Tallyrun::GameUi {

class CellView;
class IBoardStyle;

// The digit animations of the board preview's cells. Every tween is bound
// to the animated view, so a destroyed view stops its animation. A null
// curve means the game's default curve.
namespace CellAnimations {

// The colour change at the start of the flying digit.
inline constexpr float AppearChangeColorTime = 0.05f;

// The digit grows from `startValue` to its full size.
Engine::Tween ScaleUp(CellView& cell, float duration, std::shared_ptr<const Engine::EaseCurve> curve,
                      float startValue);
// The digit fades in to the style's preview colour; no time at all sets it
// at once and gives no tween.
std::optional<Engine::Tween> Appearing(CellView& cell, const IBoardStyle& style, float duration,
                                       float additionalDelay, std::shared_ptr<const Engine::EaseCurve> curve);
// The digit flies from `appearFrom`'s digit into its place and takes the
// preview colour; `updateNumber` runs when it starts to fly. Without
// `appearFrom` nothing happens.
std::optional<Engine::Sequence> Appearing(CellView& cell, const IBoardStyle& style, CellView* appearFrom,
                                          std::function<void()> updateNumber, float additionalDelay);
// The digit fades out in its own colour.
std::optional<Engine::Tween> Disappearing(CellView& cell, float duration, float additionalDelay,
                                          std::shared_ptr<const Engine::EaseCurve> curve);
// Puts the view at `fromPos` at once with its background off, slides it to
// `toPos` after the delay (out-cubic) and switches the background on again.
Engine::Sequence MoveCell(CellView& cell, Engine::Vector2 fromPos, Engine::Vector2 toPos, float duration,
                          float additionalDelay);

} // namespace CellAnimations

} // namespace Corvane::Tallyrun::GameUi

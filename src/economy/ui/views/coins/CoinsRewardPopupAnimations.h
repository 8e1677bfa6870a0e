#pragma once

#include "economy/api/CoinTransactionData.h"
#include "engine/tween/Tween.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Corvane::Engine {
class CanvasGroup;
class RectTransform;
class Transform;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::Coins {

class CoinsPopupAnimatedObject;

// The tween sequences of the coin box popup. Every sequence is made
// unstarted-free: it runs from the next tween pass; the caller keeps it to
// kill it.
namespace CoinsRewardPopupAnimations {

inline constexpr float ParticleAnimationDuration = 0.6f;
inline constexpr float ParticleRowDuration = 3.0f;
inline constexpr int ParticleRows = 9;

// The counter's value after each of `coins` arriving coins over the gain
// `t` (a loss counts as none): From plus the step, added in single
// precision, each rounded half to even; the last is exactly t.To.
std::vector<std::int32_t> IntermediateValues(const CoinTransactionData& t, int coins);

// Decoration row `index` (0 to 8) for one loop, relative to the part's
// angle now; an index outside gets an empty sequence.
Engine::Sequence Particle(int index, Engine::Transform* part);

// The decorations, the glow and the lid to their markers, then the shadow
// and `onDone`. Parts may be null.
Engine::Sequence Start(const std::vector<CoinsPopupAnimatedObject*>& particles,
                       CoinsPopupAnimatedObject* circle, CoinsPopupAnimatedObject* cover,
                       std::function<void()> onCoverOpen, std::function<void()> onDone);

// Every coin, after 0.04 s, to the icon's scale and world position over
// 0.3 s; `onArrive(i)` as coin i lands.
Engine::Sequence Coins(const std::vector<Engine::RectTransform*>& coins, Engine::RectTransform* icon,
                       std::function<void(int)> onArrive);

// Group a fades out while b fades in, over 0.5 s.
Engine::Sequence CrossFade(Engine::CanvasGroup* a, Engine::CanvasGroup* b);

} // namespace CoinsRewardPopupAnimations

} // namespace Corvane::Tallyrun::Coins

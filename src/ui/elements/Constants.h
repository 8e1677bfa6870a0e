/*
 * Names the shared easings and the localisation keys that AmountFormatter looks up.
 */
#pragma once

#include "engine/tween/Ease.h"
#include "engine/tween/EaseCurve.h"

namespace Corvane::UiElements::Constants {

// The kit's shared easing: cubic-bezier(0.25, 0.1, 0.25, 1).
const Engine::EaseCurve& DefaultCurve();
// Slow at both ends; SmoothIn only starts slowly and SmoothOut only ends slowly.
inline constexpr Engine::Ease SmoothBoth = Engine::Ease::InOutSine;
inline constexpr Engine::Ease SmoothIn = Engine::Ease::InQuad;
inline constexpr Engine::Ease SmoothOut = Engine::Ease::OutQuad;
inline constexpr const char* Ad = "Ad";

namespace Localization {
// Lookup keys, not display text: a changed key must change in the localisation data too.
inline constexpr const char* CounterMask = "um_counter_mask";
inline constexpr const char* CounterK = "um_counter_k";
inline constexpr const char* CounterM = "um_counter_m";
} // namespace Localization

} // namespace Corvane::UiElements::Constants

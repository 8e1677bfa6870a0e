/*
 * Gathers constants for colours and timings with the accessors for the shared curves. The colours
 * and timings are compile-time values, and inline gives them a single definition across the units
 * that include them. The curves are objects built at run time, so they are reached through
 * functions that hand out a reference to a kept shared pointer; copying that pointer shares the
 * curve instead of duplicating it.
 */
#pragma once

#include "engine/Color.h"
#include "engine/tween/EaseCurve.h"

#include <memory>

// The colours, animation timings and cubic-Bezier eases the game's screens
// share. The curves are made on first use and never change.
namespace Corvane::Tallyrun::UI::DesignConstants {

inline constexpr Engine::Color VaneBlue = Engine::Color::FromBytes(46, 134, 237);
inline constexpr Engine::Color VaneRed = Engine::Color::FromBytes(255, 59, 48);
inline constexpr Engine::Color VaneGray2 = Engine::Color::FromBytes(173, 182, 194);
inline constexpr Engine::Color VaneGray3 = Engine::Color::FromBytes(195, 203, 213);
inline constexpr Engine::Color VaneDarkBlue = Engine::Color::FromBytes(52, 72, 97);
// Repeats the bytes of VaneDarkBlue as its own literal, so a change to one does not reach the
// other.
inline constexpr Engine::Color GameTitleDefault = Engine::Color::FromBytes(52, 72, 97);
inline constexpr Engine::Color GameTitleSpecial = Engine::Color::FromBytes(0, 0, 0);

// Seconds.
inline constexpr float HeartDelayBetween = 0.1f;
inline constexpr float HeartDecreaseDelay = 0;
inline constexpr float HeartDecreaseDuration = 0.3f;
inline constexpr float HeartIncreaseDelay = 0;
inline constexpr float HeartIncreaseDuration = 0.3f;
inline constexpr float HintCounterDelay = 0;
inline constexpr float HintCounterDuration = 0.2f;
inline constexpr float WinPrepareBoardDelay = 0;
inline constexpr float WinPrepareBoardMoveDuration = 0.7f;
inline constexpr float WinPrepareBoardFadeDuration = 0.7f;
// Matches WinPrepareBoardDelay plus either of the two durations above, 0 + 0.7. It is a literal,
// so a change to those must be carried over by hand to keep the match.
inline constexpr float WinPrepareBoardDelayTotal = 0.7f;
inline constexpr float WinDoneFadeDelay = 0;
inline constexpr float WinDoneFadeDuration = 0.5f;
inline constexpr float WinDoneFirstScaleDelay = 0;
inline constexpr float WinDoneFirstScaleDuration = 0.65f;
// Equal to WinDoneFirstScaleDelay plus WinDoneFirstScaleDuration, 0 + 0.65, and likewise not
// derived from them.
inline constexpr float WinDoneParticleDelay = 0.65f;
inline constexpr float WinDoneTextDelay = 0.6f;
inline constexpr float WinDoneTextDuration = 0.5f;
inline constexpr float WinDoneAdsDelay = 3.0f;
inline constexpr float WinDoneP2Delay = 0.7f;
inline constexpr float WinDoneP2Duration = 0.6f;

// The timing function cubic-bezier(x1, y1, x2, y2) from (0, 0) to (1, 1);
// x1 = 0 puts the first handle on the origin.
Engine::EaseCurve CreateCurve(float x1, float y1, float x2, float y2);

using Curve = std::shared_ptr<const Engine::EaseCurve>;
// The numbers beside each name are x1, y1, x2, y2. A y above 1 can carry the eased value past its
// end: here, at parameter 0.5, y is 0.46875 + 0.5625 + 0.125, about 1.16.
const Curve& CurveLivesBar();                // 0.23, 1.25, 0.54, 1.5
const Curve& CurveHintCounter();             // 0.55, 0.05, 0.67, 0.19
const Curve& CurveWin();                     // 0.29, 1.53, 0.63, 1.18
const Curve& CurveFadeOut();                 // 0.64, 0.04, 0.35, 1
const Curve& CurveDefault();                 // 0.25, 0.1, 0.25, 1
const Curve& CurveChoose();                  // 0.23, 1.82, 0.74, 0.99
const Curve& CurveShowModifier();            // 0.23, 1.95, 0.72, 0.75
const Curve& CurveShowRewarded();            // 0.23, 1.56, 0.57, 1.24
const Curve& CurveShowRemoveNumberSize();    // 0.42, 0, 0.58, 1.6
const Curve& CurveShowRemoveNumberSizeEnd(); // 0.2, 1.8, 0.5, 1.5
const Curve& CurveBoth();                    // 0.42, 0, 0.58, 1
const Curve& CurveShowRemoveNumberOut();     // 0, 0, 0.58, 1
const Curve& CurveShowBonuses();             // 0.45, 2, 0.68, 0.78
const Curve& CurveFastAppearScale();         // 0.23, 1.56, 0.57, 1.24

} // namespace Corvane::Tallyrun::UI::DesignConstants

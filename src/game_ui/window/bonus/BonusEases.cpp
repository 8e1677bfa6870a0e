/*
 * Each curve is built on the first call of its function and kept until the program ends, so
 * callers may hold on to the returned reference.
 */
#include "game_ui/window/bonus/BonusEases.h"

namespace Corvane::Tallyrun::Gameplay::ChooseBonus::BonusEases {

const Engine::EaseCurve& CurveDefault() {
    static const Engine::EaseCurve curve = Engine::EaseCurve::CreateCurve(0.25f, 0.1f, 0.25f, 1);
    return curve;
}

const Engine::EaseCurve& TooltipAppear() {
    static const Engine::EaseCurve curve = Engine::EaseCurve::CreateCurve(0.23f, 1.56f, 0.57f, 1.24f);
    return curve;
}

} // namespace Corvane::Tallyrun::Gameplay::ChooseBonus::BonusEases

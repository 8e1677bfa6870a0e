#pragma once

#include "engine/Color.h"
#include "ui/elements/gradients/VaneGradientPoint.h"

#include <vector>

namespace Corvane::Engine {
class Graphic;
}
namespace Corvane::UiElements {
class UIGradient;
class VaneLinearGradient;
} // namespace Corvane::UiElements

namespace Corvane::Tallyrun::Events::Core {

// How the gradient promo paints its body. Any pointer may be null (a
// template without that part); what is missing is skipped.
struct CommonPromoPopupGradientLook {
    Engine::Color Top, Bottom, ButtonShadow;
    std::vector<UiElements::VaneGradientPoint> Points;
    float Angle = 0;
};

namespace CommonPromoPopupGradient {
// With a multi-point gradient and points to give it, it draws alone and the
// two colours are ignored; otherwise the two-colour effect takes top and
// bottom and the multi-point one is switched off. The shadow always takes
// its colour.
void Apply(const CommonPromoPopupGradientLook& look, UiElements::UIGradient* twoColours,
           UiElements::VaneLinearGradient* linear, Engine::Graphic* buttonShadow);
} // namespace CommonPromoPopupGradient

} // namespace Corvane::Tallyrun::Events::Core

/*
 * Paints the popup with one of two gradient components, chosen by whether the multi-point one and
 * its points are both there, then tints the button's shadow.
 */
#include "events/framework/ui/popups/CommonPromoPopupGradient.h"

#include "engine/Graphic.h"
#include "ui/elements/UIGradient.h"
#include "ui/elements/gradients/VaneLinearGradientBase.h"

namespace Corvane::Tallyrun::Events::Core::CommonPromoPopupGradient {

void Apply(const CommonPromoPopupGradientLook& look, UiElements::UIGradient* twoColours,
           UiElements::VaneLinearGradient* linear, Engine::Graphic* buttonShadow) {
    if (linear && !look.Points.empty()) {
        if (twoColours)
            twoColours->SetEnabled(false);
        linear->SetEnabled(true);
        linear->Data.SetPoints(look.Points);
        linear->Data.SetAngle(look.Angle);
        linear->SetDirty();
    } else {
        // Points without the component, or the component without points, end up here. Each branch
        // also switches the other gradient off, as a reused popup may still have it on.
        if (linear)
            linear->SetEnabled(false);
        if (twoColours) {
            twoColours->SetEnabled(true);
            twoColours->SetColors(look.Top, look.Bottom);
        }
    }
    if (buttonShadow)
        buttonShadow->SetColor(look.ButtonShadow);
}

} // namespace Corvane::Tallyrun::Events::Core::CommonPromoPopupGradient

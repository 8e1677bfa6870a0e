/*
 * Runs the base class's transform update, then flips the anchored x and the pivot x, each under
 * its own flag.
 */
#include "ui/helpers/TransformArabicFixerWithAnchor.h"

#include "engine/RectTransform.h"

namespace Corvane::Tallyrun::UI {

void TransformArabicFixerWithAnchor::DescribeCopy(
    Engine::CopyDescription<TransformArabicFixerWithAnchor>& d) {
    d.Base<Localization::TransformArabicFixer>()
        .Field(&TransformArabicFixerWithAnchor::_inverseAnchored)
        .Field(&TransformArabicFixerWithAnchor::_inversePivot);
}

void TransformArabicFixerWithAnchor::OnUpdateTransform() {
    TransformArabicFixer::OnUpdateTransform();
    Engine::RectTransform* rect = rectTransform();
    if (!rect) {
        return;
    }
    if (_inverseAnchored) {
        Engine::Vector2 position = rect->anchoredPosition();
        // Flips the current value, so 30 becomes -30.
        position.x = -position.x;
        rect->SetAnchoredPosition(position);
    }
    if (_inversePivot) {
        Engine::Vector2 pivot = rect->pivot();
        // A pivot is a fraction of the width, so 0.2 mirrors to 0.8 and 0.5 stays.
        pivot.x = 1 - pivot.x;
        rect->SetPivot(pivot);
    }
}

} // namespace Corvane::Tallyrun::UI

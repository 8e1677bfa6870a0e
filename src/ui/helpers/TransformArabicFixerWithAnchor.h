#pragma once

#include "l10n/ArabicFixers.h"

namespace Corvane::Tallyrun::UI {

// The localisation kit's horizontal flip that also mirrors the anchored x
// position and the pivot, for views placed off their anchor.
class TransformArabicFixerWithAnchor : public Localization::TransformArabicFixer {
public:
    static void DescribeCopy(Engine::CopyDescription<TransformArabicFixerWithAnchor>& d);

    void SetInversions(bool inverseAnchored, bool inversePivot) {
        _inverseAnchored = inverseAnchored;
        _inversePivot = inversePivot;
    }

protected:
    void OnUpdateTransform() override;

private:
    bool _inverseAnchored = false;
    bool _inversePivot = false;
};

} // namespace Corvane::Tallyrun::UI
